/*
 * Checks the free file functions, FileRequest in both of its read modes, and Appender, working on
 * real files in temporary folders. Tests that cover both modes loop over AllModes, set the mode
 * with a ScopedFileReadMode and only then make the request. finishRead() asks for the mode in
 * force and either polls or runs the queue, so the same expectations serve both.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/tests/test_support.h"

namespace engine {
namespace {

using testutil::fileBytes;
using testutil::pollUntilDone;
using testutil::TempFolder;
using testutil::writeFile;

// Each check must be false for the other kind of entry as well as for a missing one, so a folder
// never passes for a file.
TEST(Files, ExistsTellsFilesFromFolders) {
    TempFolder temp;
    writeFile(temp / "sub/a.txt", "x");
    EXPECT_TRUE(fileExists(temp / "sub/a.txt"));
    EXPECT_FALSE(fileExists(temp / "sub"));
    EXPECT_TRUE(folderExists(temp / "sub"));
    EXPECT_FALSE(folderExists(temp / "sub/a.txt"));
    EXPECT_FALSE(fileExists(temp / "missing"));
    EXPECT_FALSE(folderExists(temp / "missing"));
}

// Byte order puts 'B' (0x42) before '_' (0x5f) and 'a' (0x61), and the accented name (0xc3) last.
// Bytes must compare as unsigned: as signed values 0xc3 would be negative and come first.
TEST(Files, ListsFilesSortedByBytes) {
    TempFolder temp;
    for (const char* name : {"b.json", "a.json", "B.json", "_x.json", "\xc3\xa9.json", "sub/c.json"}) {
        writeFile(temp / name, "{}");
    }
    // Neither listing below may show this folder, since only files are listed. The recursive one
    // gives names relative to the listed folder, with their subfolder in front.
    std::filesystem::create_directories(temp / "empty");

    EXPECT_EQ(listFiles(temp.path()),
              (std::vector<std::string>{"B.json", "_x.json", "a.json", "b.json", "\xc3\xa9.json"}));
    EXPECT_EQ(listFiles(temp.path(), ListMode::Recursive),
              (std::vector<std::string>{"B.json", "_x.json", "a.json", "b.json", "sub/c.json", "\xc3\xa9.json"}));
    EXPECT_TRUE(listFiles(temp / "missing").empty());
}

// A newline ends a line instead of separating two: "a\nb\n" gives two lines, "\n\n" gives two
// empty ones and empty text gives none. A carriage return stays part of its line.
TEST(Files, SplitsLinesAtNewlinesOnly) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a\r", "b"}},
        {"\n\n", {"", ""}},
        {"a\n\nb", {"a", "", "b"}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(splitLines(text), lines);
    }
}

TEST(Files, ReadsBytesTextAndLines) {
    TempFolder temp;
    // The length is given because the text holds a NUL, where a plain literal would be cut: 5
    // bytes for "head\n", 4 for "body", 1 for the NUL and 5 for "tail\n" make 15.
    const std::string content("head\nbody\0tail\n", 15);
    writeFile(temp / "f.bin", content);

    auto bytes = readBytes(temp / "f.bin");
    // ASSERT, not EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
    EXPECT_EQ(readText(temp / "f.bin"), content);
    auto lines = readLines(temp / "f.bin");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"head", std::string("body\0tail", 9)}));
}

TEST(Files, ReadingAMissingFileGivesNoneAndTheReason) {
    TempFolder temp;
    std::string error;
    EXPECT_FALSE(readBytes(temp / "nope.txt", &error));
    // The reason has to name the file, so that a log line is enough to find it.
    EXPECT_NE(error.find("nope.txt"), std::string::npos) << error;
    EXPECT_FALSE(readText(temp / "nope.txt"));
    EXPECT_FALSE(readLines(temp.path(), &error));  // a folder is not a file
    EXPECT_FALSE(error.empty());
}

const std::vector<FileRequest::Mode> AllModes = {FileRequest::Mode::AtFrameStart, FileRequest::Mode::OnWorkers};

const char* modeName(FileRequest::Mode mode) {
    return mode == FileRequest::Mode::AtFrameStart ? "read at frame start" : "read on workers";
}

// Brings a request to its end the way its mode does: a queued read at the next run of the queue,
// a worker's read whenever the disk is done.
void finishRead(FileRequest& request) {
    if (FileRequest::mode() == FileRequest::Mode::OnWorkers) {
        pollUntilDone(request);
        return;
    }
    // In queue mode a poll must not do the read itself; only runQueued() may.
    EXPECT_FALSE(request.isDone());
    FileRequest::runQueued();
    EXPECT_TRUE(request.isDone());
}

TEST(FileRequest, ReadsAWholeFile) {
    for (FileRequest::Mode mode : AllModes) {
        SCOPED_TRACE(modeName(mode));
        // Set before read() is called. The request is declared last in the loop body, so it is
        // destroyed before the folder and before this mode ends.
        const ScopedFileReadMode scoped(mode);
        TempFolder temp;
        writeFile(temp / "sheet.json", "{\"rows\":[]}");
        auto request = FileRequest::read(temp / "sheet.json");
        finishRead(*request);

        EXPECT_TRUE(request->success());
        EXPECT_EQ(request->result(), RequestResult::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->text(), "{\"rows\":[]}");
        EXPECT_EQ(request->bytes().size(), 11u);
        EXPECT_EQ(request->bytes()[0], '{');
        EXPECT_TRUE(request->error().empty());
        EXPECT_EQ(request->progress(), 1.0f);

        // Disposing of a request that has already succeeded still drops its body.
        request->dispose();
        EXPECT_TRUE(request->text().empty());
    }
}

TEST(FileRequest, MissingFileEndsDoneUnsuccessfulAndEmpty) {
    for (FileRequest::Mode mode : AllModes) {
        SCOPED_TRACE(modeName(mode));
        const ScopedFileReadMode scoped(mode);
        TempFolder temp;
        auto request = FileRequest::read(temp / "missing.json");
        finishRead(*request);

        EXPECT_FALSE(request->success());
        EXPECT_EQ(request->result(), RequestResult::ConnectionError);
        EXPECT_NE(request->responseCode(), 200);
        // 0 stands for a request without an answer yet, so a finished failure must carry another
        // code.
        EXPECT_NE(request->responseCode(), 0);
        EXPECT_TRUE(request->text().empty());
        EXPECT_TRUE(request->bytes().empty());
        EXPECT_NE(request->error().find("missing.json"), std::string::npos) << request->error();
    }
}

TEST(FileRequest, DisposedWhileReadingEndsAsFailed) {
    for (FileRequest::Mode mode : AllModes) {
        SCOPED_TRACE(modeName(mode));
        const ScopedFileReadMode scoped(mode);
        TempFolder temp;
        // 4 MiB, so that on workers the read may still be under way when dispose() is called. In
        // queue mode dispose() comes before the read has had its turn.
        writeFile(temp / "big.bin", std::string(4 << 20, 'x'));
        auto request = FileRequest::read(temp / "big.bin");
        request->dispose();
        FileRequest::runQueued();  // a disposed request stays ended and empty
        EXPECT_TRUE(request->isDone());
        EXPECT_FALSE(request->success());
        EXPECT_TRUE(request->text().empty());
    }
}

// However long a queued read waits, it lands only when the queue runs, and a request made after that
// waits for the next run: the frame a read ends on depends on nothing but the frames.
TEST(FileRequest, QueuedReadsLandOnlyWhenTheQueueRuns) {
    const ScopedFileReadMode scoped(FileRequest::Mode::AtFrameStart);
    TempFolder temp;
    writeFile(temp / "a.json", "a");
    writeFile(temp / "b.json", "b");
    auto first = FileRequest::read(temp / "a.json");
    // Polls many times, since neither the number of polls nor the time they take may finish a
    // queued read. ASSERT stops at the first one that does.
    for (int poll = 0; poll < 100; ++poll) ASSERT_FALSE(first->isDone());

    FileRequest::runQueued();
    auto second = FileRequest::read(temp / "b.json");
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(first->text(), "a");
    EXPECT_FALSE(second->isDone());

    FileRequest::runQueued();
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(second->text(), "b");
}

TEST(FileRequest, ARequestDroppedBeforeItsTurnIsSkipped) {
    const ScopedFileReadMode scoped(FileRequest::Mode::AtFrameStart);
    TempFolder temp;
    writeFile(temp / "a.json", "a");
    // The returned owner is a temporary that dies at the end of this statement, leaving only the
    // weak pointer. The expired() check below therefore holds only if the queue keeps no owning
    // reference to its requests.
    std::weak_ptr<FileRequest> dropped = FileRequest::read(temp / "a.json");
    // Queued behind the dropped request, so its success shows that skipping one entry does not end
    // the run.
    auto kept = FileRequest::read(temp / "a.json");
    EXPECT_TRUE(dropped.expired());
    FileRequest::runQueued();
    EXPECT_TRUE(kept->isDone());
    EXPECT_EQ(kept->text(), "a");
}

TEST(Appender, CreatesFoldersAndFileAndAppendsLines) {
    TempFolder temp;
    const auto path = temp / "logs/deep/events.csv";
    {
        // The inner scope destroys this appender, so the second one below opens a file that
        // already has content and must add to it, not truncate it.
        Appender appender(path);
        ASSERT_TRUE(appender.isOpen());
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(fileBytes(path), "");
        EXPECT_TRUE(appender.appendLine("time;event"));
        EXPECT_TRUE(appender.appendLine("1;caf\xc3\xa9"));
        // Read while the appender is still open, so each line has to reach the file without
        // waiting for close().
        EXPECT_EQ(fileBytes(path), "time;event\n1;caf\xc3\xa9\n");  // flushed, no BOM
    }
    Appender again(path);
    // An empty line adds just its newline, which is the second "\n" at the end of the expected
    // text.
    EXPECT_TRUE(again.appendLine(""));
    again.close();
    EXPECT_FALSE(again.isOpen());
    EXPECT_EQ(fileBytes(path), "time;event\n1;caf\xc3\xa9\n\n");
}

TEST(Appender, FailureReturnsFalseAndLogsOnce) {
    TempFolder temp;
    writeFile(temp / "file", "x");
    // Declared before the appender, because the failure to open happens in the constructor and its
    // log entry has to be caught.
    LogCapture capture;
    Appender appender(temp / "file/inside.csv");  // a file stands where the folder should be
    EXPECT_FALSE(appender.isOpen());
    EXPECT_FALSE(appender.appendLine("a"));
    EXPECT_FALSE(appender.appendLine("b"));
    // Three things fail here, the open and two appends, yet one error is logged in total; a caller
    // that appends often does not flood the log.
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.contains("file"));
}

}  // namespace
}  // namespace engine
