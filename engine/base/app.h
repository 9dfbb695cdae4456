#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Services of the running application: quitting, opening web addresses, the clipboard and the
// platform facts the game asks about. Main thread only.
namespace engine::app {

// Asks the loop to stop; it runs the quit calls first.
void requestQuit();
bool quitRequested();
void clearQuitRequest();

// How an accepted address is opened. Every accepted address is also recorded.
enum class UrlOpening {
    RecordOnly,  // headless runs and tests: nothing starts (the default)
    Launch,      // hands the address to the desktop's opener, without a shell
};
void setUrlOpening(UrlOpening mode);
UrlOpening urlOpening();

// An http or https address with a host and no spaces or control characters.
bool isOpenableUrl(std::string_view url);
// Opens an http(s) address; false, with an error logged, for anything else or if it cannot start.
bool openUrl(std::string_view url);
// Accepted addresses in order, for tests.
const std::vector<std::string>& openedUrls();
void clearOpenedUrls();

// Where clipboard text goes; a window back end installs the system's. Needs both functions.
struct ClipboardBackend {
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
};
// An empty backend restores the in-memory clipboard.
void setClipboardBackend(ClipboardBackend backend);
void setClipboardText(std::string_view text);
std::string clipboardText();

// Facts about the platform, settable so tests and flags can stand in for a device.
struct PlatformFacts {
    bool isEditor = false;
    bool isMobile = false;
    std::string systemLanguage = "English";                  // English language name
    std::string packageIdentifier = "com.example.storygame";  // fixed store identifier
    std::string applicationVersion = "0.1.0";
};
PlatformFacts& platform();

// Storage reads need no permission here: always granted.
inline bool hasStoragePermission() { return true; }
// Nothing to ask for or collect on this platform; kept so callers need no special case.
inline void requestStoragePermission() {}
inline void collectGarbage() {}

// Every service back to its start state: no quit request, no recorded addresses, record-only opening,
// in-memory empty clipboard, default platform facts.
void reset();

}  // namespace engine::app
