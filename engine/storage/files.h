#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/request.h"

// Plain file access. Nothing here throws: failures give none / false / an empty list, with the reason
// in *error where asked for.
namespace engine {

bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);

enum class ListMode { TopLevel, Recursive };
// Regular files in a folder as paths relative to it ("a.json", "sub/b.json" when recursive), sorted
// byte-wise so the order never depends on the locale or the file system. A missing folder lists nothing.
std::vector<std::string> listFiles(const std::filesystem::path& folder, ListMode mode = ListMode::TopLevel);

[[nodiscard]] std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<std::string> readText(const std::filesystem::path& path, std::string* error = nullptr);
// The text split at every "\n" ("\r" is kept); a final "\n" ends the last line instead of starting one.
[[nodiscard]] std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path, std::string* error = nullptr);
std::vector<std::string> splitLines(std::string_view text);

// Whole-file read whose result lands when the main thread polls isDone(). Requests are made and
// polled on the main thread only. A file that cannot be read ends as a ConnectionError with code 404
// and an empty body.
class FileRequest : public Request {
    struct Key {};

public:
    // How reads run, for requests made from then on. AtFrameStart (the default): queued until the frame
    // loop calls runQueued() as the next frame starts, so a read ends at the first poll of that frame
    // whatever the disk's speed. OnWorkers: on a worker thread at once, ending at the first poll after
    // the disk is done; for frames that follow the clock anyway.
    enum class Mode { AtFrameStart, OnWorkers };
    static void setMode(Mode mode);
    static Mode mode();
    // Reads every queued request now, in the order they were made.
    static void runQueued();

    static std::shared_ptr<FileRequest> read(std::filesystem::path path);
    FileRequest(Key, std::filesystem::path path);
    ~FileRequest() override;

    const std::filesystem::path& path() const { return m_path; }
    void dispose() override;

protected:
    void poll() override;

private:
    struct Outcome {
        std::optional<std::string> body;
        std::string error;
    };

    static Outcome readOutcome(const std::filesystem::path& path);
    void finishWith(Outcome outcome);

    std::filesystem::path m_path;
    std::future<Outcome> m_pending;   // the worker's read
    std::optional<Outcome> m_queued;  // the read runQueued() made
};

// Sets FileRequest's mode for as long as it lives and then gives the earlier one back.
class ScopedFileReadMode {
public:
    explicit ScopedFileReadMode(FileRequest::Mode mode) : m_previous(FileRequest::mode()) {
        FileRequest::setMode(mode);
    }
    ~ScopedFileReadMode() { FileRequest::setMode(m_previous); }
    ScopedFileReadMode(const ScopedFileReadMode&) = delete;
    ScopedFileReadMode& operator=(const ScopedFileReadMode&) = delete;

private:
    FileRequest::Mode m_previous;
};

// Adds lines to a text file (UTF-8, no BOM), creating its folders and the file when missing.
// Never throws: a failure returns false and is logged once per appender.
class Appender {
public:
    Appender() = default;
    explicit Appender(const std::filesystem::path& path) { open(path); }

    bool open(const std::filesystem::path& path);
    // Writes text plus "\n" and flushes, so the line survives a crash right after.
    bool appendLine(std::string_view text);
    void close();
    bool isOpen() const { return m_file != nullptr; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool fail(const std::string& message);

    std::unique_ptr<std::FILE, Closer> m_file;
    std::filesystem::path m_path;
    bool m_failureLogged = false;
};

}  // namespace engine
