/*
 * Holds the file access: whole-file reads, folder listings, requests that finish later, and a line
 * appender. A FileRequest gets its outcome either from runQueued() on the calling thread or from a
 * worker, depending on the global mode when it is made. In both cases poll() delivers that
 * outcome. Read failures come back as an empty optional with a message, while Appender logs its
 * own.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

FileRequest::Mode g_fileReadMode = FileRequest::Mode::AtFrameStart;
// Requests waiting for runQueued(); one dropped before its turn is skipped.
std::vector<std::weak_ptr<FileRequest>> g_queuedReads;

std::string systemMessage(int code) { return std::generic_category().message(code); }

void setError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

// Reads the whole file into any contiguous byte container.
template <class Bytes>
std::optional<Bytes> readWhole(const fs::path& path, std::string* error) {
    // The pointer closes the file on every way out, including the error returns.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        setError(error, "cannot open \"" + path.string() + "\": " + systemMessage(errno));
        return std::nullopt;
    }
    Bytes bytes;
    char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart. An
    // empty file is a success with no bytes.
    if (std::ferror(file.get())) {
        setError(error, "cannot read \"" + path.string() + "\": " + systemMessage(errno));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool fileExists(const fs::path& path) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined reads as false.
    return fs::is_regular_file(path, ec);
}

bool folderExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> listFiles(const fs::path& folder, ListMode mode) {
    std::vector<std::string> names;
    std::error_code ec;
    auto add = [&](const fs::directory_entry& entry) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // walk.
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) names.push_back(entry.path().lexically_relative(folder).generic_string());
    };
    if (mode == ListMode::Recursive) {
        // A folder that cannot be opened gives an empty list; an error midway ends the walk and
        // keeps the names found so far.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) add(*it);
    }
    std::sort(names.begin(), names.end());  // std::string compares bytes as unsigned char
    return names;
}

std::optional<std::vector<uint8_t>> readBytes(const fs::path& path, std::string* error) {
    return readWhole<std::vector<uint8_t>>(path, error);
}

std::optional<std::string> readText(const fs::path& path, std::string* error) {
    return readWhole<std::string>(path, error);
}

// "a\n\nb\n" gives "a", "" and "b": a final newline adds no empty line. A '\r' before the newline
// stays in the line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(0, end));
        // A last line without a newline has end == text.size(), so end + 1 is capped: for "ab" it
        // removes 2, not 3.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const fs::path& path, std::string* error) {
    auto text = readText(path, error);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

void FileRequest::setMode(Mode mode) { g_fileReadMode = mode; }

FileRequest::Mode FileRequest::mode() { return g_fileReadMode; }

void FileRequest::runQueued() {
    // Takes the whole list and leaves the queue empty, so each entry gets one turn.
    const std::vector<std::weak_ptr<FileRequest>> due = std::exchange(g_queuedReads, {});
    for (const std::weak_ptr<FileRequest>& entry : due) {
        const std::shared_ptr<FileRequest> request = entry.lock();
        // A disposed request has ended already and needs no read.
        if (request && request->result() == RequestResult::InProgress) request->m_queued = readOutcome(request->m_path);
    }
}

std::shared_ptr<FileRequest> FileRequest::read(fs::path path) {
    auto request = std::make_shared<FileRequest>(Key{}, std::move(path));
    // The queue does not keep the request alive; the caller must hold the returned pointer until
    // the read has run.
    if (g_fileReadMode == Mode::AtFrameStart) g_queuedReads.push_back(request);
    return request;
}

FileRequest::FileRequest(Key, fs::path path) : m_path(std::move(path)) {
    if (g_fileReadMode != Mode::OnWorkers) return;
    // The worker gets its own copy of the path and touches no member of the request.
    m_pending = std::async(std::launch::async, [path = m_path] { return readOutcome(path); });
}

// The future's destructor waits for the worker, which only ever reads one file.
FileRequest::~FileRequest() = default;

FileRequest::Outcome FileRequest::readOutcome(const fs::path& path) {
    Outcome outcome;
    outcome.body = readText(path, &outcome.error);
    return outcome;
}

void FileRequest::poll() {
    if (m_queued) {
        // The outcome is moved out first, so a later poll() does not deliver it again.
        finishWith(*std::exchange(m_queued, std::nullopt));
        return;
    }
    // Waiting zero seconds only asks whether the worker is done, so poll() does not block. get()
    // then leaves the future invalid, which ends later polls here.
    if (!m_pending.valid() || m_pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    finishWith(m_pending.get());
}

void FileRequest::finishWith(Outcome outcome) {
    if (outcome.body) {
        finish(RequestResult::Success, 200, std::move(*outcome.body), {});
        return;
    }
    // Every failed read ends this way, whether the file is missing or breaks off midway.
    finish(RequestResult::ConnectionError, 404, {}, std::move(outcome.error));
}

void FileRequest::dispose() {
    // Drops an outcome that was read but not yet polled.
    m_queued.reset();
    finishDisposed();
}

bool Appender::open(const fs::path& path) {
    close();
    m_path = path;
    std::error_code ec;
    // A bare name such as "log.txt" has no parent, so no folder is made. Folders that already
    // exist are no error.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return fail("cannot create folder \"" + path.parent_path().string() + "\": " + ec.message());
    m_file.reset(std::fopen(path.c_str(), "ab"));
    if (!m_file) return fail("cannot open \"" + path.string() + "\" for appending: " + systemMessage(errno));
    return true;
}

bool Appender::appendLine(std::string_view text) {
    if (!m_file) return fail("append to \"" + m_path.string() + "\" while it is not open");
    // Each step runs only if the one before succeeded. The flush hands every line to the system at
    // once, so it does not wait in the buffer until close().
    bool written = std::fwrite(text.data(), 1, text.size(), m_file.get()) == text.size() &&
                   std::fputc('\n', m_file.get()) != EOF && std::fflush(m_file.get()) == 0;
    if (!written) return fail("cannot write to \"" + m_path.string() + "\": " + systemMessage(errno));
    return true;
}

void Appender::close() { m_file.reset(); }

// Logs only the first failure of this object, so a full disk does not flood the log, and returns
// false for callers to pass on.
bool Appender::fail(const std::string& message) {
    if (!m_failureLogged) log::error("Appender: " + message);
    m_failureLogged = true;
    return false;
}

}  // namespace engine
