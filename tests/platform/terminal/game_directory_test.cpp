// The terminal program and its game directory: one running game at a time, and files that are no
// regular files (a FIFO, an endless device) in the place of any file the game reads.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>

#include "pty_program.h"

namespace {

namespace fs = std::filesystem;
using vortest::PtyProgram;

// Every file of the directory with its size and time of last change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> listing(const std::string& directory) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

TEST(GameDirectory, ASecondGameInTheSameDirectorySaysSoAndTouchesNothing) {
    PtyProgram first;
    first.copyGameImages();
    first.start();
    ASSERT_TRUE(first.waitFor("John Doe"));
    auto before = listing(first.directory());

    PtyProgram second;
    second.shareDirectoryOf(first);
    second.start();
    int status = second.waitForEnd();
    ASSERT_GE(status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(second.output().find("VOR is already running in this directory."), std::string::npos);
    EXPECT_EQ(second.output().find("\x1b[?1049h"), std::string::npos) << "it took the terminal";
    EXPECT_EQ(listing(first.directory()), before);

    first.signal(SIGTERM);
    ASSERT_GE(first.waitForEnd(), 0);
    PtyProgram third;  // once the first has ended, the directory is free again
    third.shareDirectoryOf(first);
    third.start();
    EXPECT_TRUE(third.waitFor("John Doe"));
    third.signal(SIGTERM);
    third.waitForEnd();
}

TEST(GameDirectory, StaleTemporariesOfTheGameAreRemovedAtStart) {
    PtyProgram program;
    program.copyGameImages();
    program.write("SCORES.DAT.tmp-Kill9Kill9Ki", "half");
    program.write("GAMESAVE.0.tmp12345", "half");
    program.write("NOTES.TXT.tmp-Kill9Kill9Ki", "the player's");
    program.start();
    ASSERT_TRUE(program.waitFor("John Doe"));
    fs::path dir = program.directory();
    EXPECT_FALSE(fs::exists(dir / "SCORES.DAT.tmp-Kill9Kill9Ki"));
    EXPECT_FALSE(fs::exists(dir / "GAMESAVE.0.tmp12345"));
    EXPECT_TRUE(fs::exists(dir / "NOTES.TXT.tmp-Kill9Kill9Ki"));
    program.signal(SIGTERM);
    program.waitForEnd();
}

// A state file of John Doe's with one throw made, for the start-up scan to find.
std::string savedGame() {
    std::string lines = "John Doe\r\n";
    for (int box = 0; box < 42; ++box) lines += "-1\r\n";
    for (const char* value : {"0", "1", "2", "3", "4", "5", "2", "0", "0"}) lines += std::string(value) + "\r\n";
    return lines;
}

enum class Bad { fifo, endless };

const char* const kFilesRead[] = {"PLAYER.CFG", "SETUP.IMG", "MAIN.IMG", "GAMESAVE.0", "BRDSAVE.0",
                                  "SCORES.DAT", "MASTERS.IMG", "LASTSCRN.IMG", "HELP.PG1"};
constexpr size_t kCases = std::size(kFilesRead);

// Reads from every program until each waits for the player (or has ended); one held up by a file
// waits for nothing, and the SIGTERM at the end finds it so.
void settleAll(std::unique_ptr<PtyProgram> (&programs)[kCases]) {
    std::vector<PtyProgram*> all;
    for (auto& program : programs) all.push_back(program.get());
    PtyProgram::waitForIdle(all, 2.0);
}

// Each file read is a FIFO or a link to an endless device in a game of its own; every game is
// played through each screen that reads a file, and a SIGTERM must still end it with the terminal
// handed back.
void playPastEveryFile(Bad bad) {
    std::unique_ptr<PtyProgram> programs[kCases];
    for (size_t k = 0; k < kCases; ++k) {
        programs[k] = std::make_unique<PtyProgram>();
        PtyProgram& program = *programs[k];
        program.copyGameImages();
        program.write("GAMESAVE.0", savedGame());
        program.write("BRDSAVE.0", vortest::screenImage({}));
        fs::path path = fs::path(program.directory()) / kFilesRead[k];
        fs::remove(path);
        if (bad == Bad::fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", path);
        }
        program.start();
    }
    settleAll(programs);
    for (auto& program : programs) program->send("\r");  // the name as it is; the saved game, if it can be read
    settleAll(programs);
    for (auto& program : programs) program->send(vortest::clickAt(13, 52));  // SCORES, then back
    settleAll(programs);
    for (auto& program : programs) program->send(vortest::clickAt(5, 5));
    settleAll(programs);
    for (auto& program : programs) program->send(vortest::clickAt(22, 72));  // HELP, then its Quit
    settleAll(programs);
    for (auto& program : programs) program->send(vortest::clickAt(24, 40));
    settleAll(programs);
    for (size_t k = 0; k < kCases; ++k) {
        SCOPED_TRACE(kFilesRead[k]);
        programs[k]->signal(SIGTERM);
        int status = programs[k]->waitForEnd(5.0);
        ASSERT_GE(status, 0) << "still running";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_NE(programs[k]->output().find("\x1b[?1049l"), std::string::npos);
    }
}

TEST(GameDirectory, AFifoInPlaceOfAnyFileReadNeverHoldsTheGame) { playPastEveryFile(Bad::fifo); }

TEST(GameDirectory, AnEndlessDeviceInPlaceOfAnyFileReadNeverHoldsTheGame) { playPastEveryFile(Bad::endless); }

// Another user who may only read the game directory neither takes its lock, so the owner still
// starts, nor resumes the owner's saved game, which it could not delete: the panel says why.
TEST(GameDirectory, AReaderNeitherLocksTheOwnerOutNorTakesTheirGame) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user: run as root";
    // The other user must reach the program and the directory: the build tree may lie under a
    // directory only its owner can enter, so both go under a fresh world-searchable one in /tmp.
    std::string root = "/tmp/vor-reader-XXXXXX";
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);
    const char* tmpdir = getenv("TMPDIR");
    std::string savedTmpdir = tmpdir ? tmpdir : "";
    setenv("TMPDIR", root.c_str(), 1);
    struct Cleanup {
        std::string root, tmpdir;
        ~Cleanup() {
            if (tmpdir.empty()) unsetenv("TMPDIR"); else setenv("TMPDIR", tmpdir.c_str(), 1);
            std::error_code error;
            fs::remove_all(root, error);
        }
    } cleanup{root, savedTmpdir};
    const std::string program = root + "/vor";
    fs::copy_file(VOR_BINARY, program);

    vortest::PtyProgram owner;
    owner.binary = program.c_str();
    owner.copyGameImages();
    owner.start();
    ASSERT_TRUE(owner.waitFor("John Doe"));
    owner.send("\r");
    ASSERT_TRUE(owner.waitFor("Hello, John Doe."));
    size_t before = owner.output().size();
    owner.send(vortest::clickAt(13, 42));  // ROLL
    ASSERT_TRUE(owner.waitFor("\x1b[20;48H", 10.0, before)) << "the throw did not end";  // its rolls left
    owner.signal(SIGTERM);
    ASSERT_GE(owner.waitForEnd(), 0);
    ASSERT_TRUE(fs::exists(fs::path(owner.directory()) / "GAMESAVE.0"));
    fs::permissions(owner.directory(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);

    vortest::PtyProgram reader;
    reader.shareDirectoryOf(owner);
    reader.binary = program.c_str();
    reader.user = 5199;
    reader.start();
    ASSERT_TRUE(reader.waitFor("John Doe"));
    reader.send("\r");
    EXPECT_TRUE(reader.waitFor("A saved game of yours is here, but VOR", 5.0)) << "resumed, or said nothing";
    EXPECT_EQ(reader.output().find("Retrieving"), std::string::npos);

    vortest::PtyProgram again;
    again.shareDirectoryOf(owner);
    again.binary = program.c_str();
    again.start();
    EXPECT_TRUE(again.waitFor("John Doe")) << "locked out by the reader";
    EXPECT_EQ(again.output().find("already running"), std::string::npos);
    again.send("\r");
    EXPECT_TRUE(again.waitFor("Retrieving your previous game...", 5.0));
    again.signal(SIGTERM);
    reader.signal(SIGTERM);
    EXPECT_GE(again.waitForEnd(), 0);
    EXPECT_GE(reader.waitForEnd(), 0);
}

}  // namespace
