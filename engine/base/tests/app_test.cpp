#include "engine/base/app.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { app::reset(); }
    void TearDown() override { app::reset(); }
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied at once, because the setenv or unsetenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Held as a pointer, so the name must outlive this object; the tests pass string literals.
    const char* m_name;
    // Empty means the variable did not exist, which is not the same as an empty value; the
    // destructor then unsets it.
    std::optional<std::string> m_old;
};

TEST_F(AppTest, QuitRequestIsSetAndCleared) {
    EXPECT_FALSE(app::quitRequested());
    app::requestQuit();
    EXPECT_TRUE(app::quitRequested());
    app::clearQuitRequest();
    EXPECT_FALSE(app::quitRequested());
}

TEST_F(AppTest, OpenUrlRefusesEverythingButHttpAddresses) {
    const char* refused[] = {
        "file:///etc/passwd", "javascript:x", "http://a b", "", "http://", "https:///path", "ftp://host/x",
        "http://a\nb", "https://a\tb", "http://a\x7f", " https://a", "mailto:a@b.c", "httpx://a", "http:/a",
    };
    for (const char* url : refused) {
        // A new capture for each address, so the count of one error belongs to that address alone.
        LogCapture log;
        EXPECT_FALSE(app::openUrl(url)) << url;
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << url;
    }
    EXPECT_TRUE(app::openedUrls().empty());
}

TEST_F(AppTest, OpenUrlRecordsGoodAddressesWithoutStartingAnything) {
    const char* accepted[] = {
        "https://store.example.com/app?id=com.example.storygame", "HTTP://Example.com", "http://a",
        "https://a.example/?q=$(touch${IFS}x);`id`",
    };
    for (const char* url : accepted)
        EXPECT_TRUE(app::openUrl(url)) << url;
    EXPECT_EQ(app::openedUrls(), std::vector<std::string>(std::begin(accepted), std::end(accepted)));
    app::clearOpenedUrls();
    EXPECT_TRUE(app::openedUrls().empty());
}

TEST_F(AppTest, LaunchWithoutDisplayOnlyRecords) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv path("PATH", "/nonexistent");
    app::setUrlOpening(app::UrlOpening::Launch);
    EXPECT_TRUE(app::openUrl("https://example.com"));
    EXPECT_EQ(app::openedUrls().size(), 1u);
}

// A stand-in opener on PATH writes down its arguments; the address must arrive as one untouched argument.
TEST_F(AppTest, LaunchPassesTheAddressAsOneArgumentWithoutAShell) {
    fs::path dir = fs::temp_directory_path() / ("app_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // Writes under a temporary name and then renames, so the polling loop below cannot see a
        // half-written file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\nmv \""
               << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    ScopedEnv display("DISPLAY", ":99");
    ScopedEnv path("PATH", (dir.string() + ":/usr/bin:/bin").c_str());
    app::setUrlOpening(app::UrlOpening::Launch);

    const std::string url = "https://a.example/?q=$(touch${IFS}pwned);`id`&x='y'";
    ASSERT_TRUE(app::openUrl(url));
    // The script may still be running when openUrl returns, so wait up to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    // A shell would have expanded the address and run touch, leaving this file behind.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

TEST_F(AppTest, LaunchReportsAMissingOpener) {
    ScopedEnv display("DISPLAY", ":99");
    ScopedEnv path("PATH", "/nonexistent");
    app::setUrlOpening(app::UrlOpening::Launch);
    LogCapture log;
    EXPECT_FALSE(app::openUrl("https://example.com"));
    EXPECT_TRUE(log.contains("xdg-open"));
}

TEST_F(AppTest, ClipboardIsInMemoryUntilABackendTakesOver) {
    app::setClipboardText("hello");
    EXPECT_EQ(app::clipboardText(), "hello");

    std::string system;
    // A setter and a getter. The "sys:" prefix proves that reads go through the backend too.
    app::setClipboardBackend({[&](const std::string& t) { system = "sys:" + t; }, [&] { return system; }});
    app::setClipboardText("code");
    EXPECT_EQ(system, "sys:code");
    EXPECT_EQ(app::clipboardText(), "sys:code");

    // An empty backend brings back the in-memory text, still "hello" because "code" went to the
    // backend.
    app::setClipboardBackend({});
    EXPECT_EQ(app::clipboardText(), "hello");
}

TEST_F(AppTest, HalfAClipboardBackendIsRefused) {
    LogCapture log;
    app::setClipboardBackend({[](const std::string&) {}, nullptr});
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    app::setClipboardText("kept");
    EXPECT_EQ(app::clipboardText(), "kept");
}

TEST_F(AppTest, PlatformFactsHaveDefaultsAndCanBeSet) {
    EXPECT_FALSE(app::platform().isEditor);
    EXPECT_FALSE(app::platform().isMobile);
    EXPECT_EQ(app::platform().systemLanguage, "English");
    EXPECT_EQ(app::platform().packageIdentifier, "com.example.storygame");
    EXPECT_EQ(app::platform().applicationVersion, "0.1.0");
    // platform() gives access to the shared facts themselves, so an assignment lasts until
    // reset().
    app::platform().systemLanguage = "French";
    app::platform().isMobile = true;
    EXPECT_EQ(app::platform().systemLanguage, "French");
    app::reset();
    EXPECT_EQ(app::platform().systemLanguage, "English");
    EXPECT_FALSE(app::platform().isMobile);
    EXPECT_TRUE(app::hasStoragePermission());
}

}  // namespace
}  // namespace engine
