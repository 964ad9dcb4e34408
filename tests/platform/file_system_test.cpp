// The game's files on disk: reads that never block or run away, writes that never follow a planted
// link, keep the file's mode and leave nothing behind, the directory lock, and stale temporaries.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

namespace fs = std::filesystem;

// Runs the file functions on real files and checks both the returned status and what is left on
// disk. The tests use relative names for dir and for the functions under test, so both work on the
// same folder. Injected write faults, the fixed temporary letters and the directory lock last
// beyond one call, so TearDown resets all three even when an ASSERT ended the test early. It runs
// before dir is destroyed, so the lock is let go first.
class FileSystem : public testing::Test {
protected:
    void TearDown() override {
        failFileWritesForTest(false);
        fixTemporaryLettersForTest("");
        releaseDirectory();
    }
    // Matches ".tmp" anywhere in a name, so both the lettered and the numbered form count.
    // Subfolders are not searched: a test that writes into one has to ask about it separately.
    bool anyTemporaryLeft(const fs::path& folder = ".") const {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
        }
        return false;
    }
    // The mask drops the file type and keeps the permission bits. A file that cannot be examined
    // gives 0, which equals none of the modes expected here.
    mode_t modeOf(const char* name) const {
        struct stat info;
        return ::stat(name, &info) == 0 ? (info.st_mode & 07777) : 0;
    }
    vortest::GameDirectory dir;
};

TEST_F(FileSystem, WhatIsNoRegularFileIsAFailedReadAtOnce) {
    // No one writes to this FIFO, so a plain blocking open would hang; the two devices never reach
    // an end of file.
    ASSERT_EQ(::mkfifo("FIFO.DAT", 0600), 0);
    fs::create_symlink("/dev/zero", "ZERO.DAT");
    fs::create_symlink("/dev/urandom", "RANDOM.DAT");
    fs::create_directory("FOLDER.DAT");
    for (const char* name : {"FIFO.DAT", "ZERO.DAT", "RANDOM.DAT", "FOLDER.DAT"}) {
        SCOPED_TRACE(name);
        std::string bytes = "kept";
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readWholeFile(name, bytes, 1 << 20), FileStatus::failed);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        // A failed read leaves the caller's string untouched, so the marker set before the call
        // must survive.
        EXPECT_EQ(bytes, "kept");
    }
    std::string bytes;
    EXPECT_EQ(readWholeFile("MISSING.DAT", bytes, 10), FileStatus::notFound);
}

TEST_F(FileSystem, AReadStopsAtTheCapOfItsKind) {
    dir.write("TEN.DAT", std::string(10, 'x'));
    fs::create_symlink("TEN.DAT", "LINK.DAT");  // a link to a regular file reads as that file
    struct Case { const char* name; size_t cap; FileStatus expected; };
    // The cap is inclusive: 10 bytes pass with a cap of 10, while a cap of 9 fails the read
    // instead of returning the first 9 bytes.
    for (const Case& c : {Case{"TEN.DAT", 10, FileStatus::ok}, Case{"TEN.DAT", 9, FileStatus::failed},
                          Case{"LINK.DAT", 10, FileStatus::ok}}) {
        std::string bytes;
        EXPECT_EQ(readWholeFile(c.name, bytes, c.cap), c.expected) << c.name << " " << c.cap;
    }
}

// Every file the game writes, with a link planted at the name its temporary is first given, and
// at the name earlier versions gave it.
TEST_F(FileSystem, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    std::vector<std::string> names = {"SCORES.DAT", "LASTSCRN.IMG"};
    for (int slot = 0; slot <= 9; ++slot) {
        names.push_back("GAMESAVE." + std::to_string(slot));
        names.push_back("BRDSAVE." + std::to_string(slot));
    }
    dir.write("VICTIM", "precious");
    // Fixing the letters tells the test beforehand which temporary name is tried first, so the
    // link can be waiting there.
    fixTemporaryLettersForTest("PLANTEDLINK0");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        dir.write(name, "old");
        fs::create_symlink(fs::path(dir.path()) / "VICTIM", name + ".tmp-PLANTEDLINK0");
        fs::create_symlink(fs::path(dir.path()) / "VICTIM", name + ".tmp" + std::to_string(::getpid()));
        // The first name is already taken by the link, so success means the write went on to
        // another name.
        ASSERT_EQ(writeFileAtomically(name.c_str(), "new"), FileStatus::ok);
        EXPECT_EQ(dir.read("VICTIM"), "precious");
        EXPECT_EQ(dir.read(name), "new");
        // Reading follows links, so the right contents alone would not show that the name itself
        // is a regular file.
        EXPECT_FALSE(fs::is_symlink(name));
        EXPECT_TRUE(fs::is_symlink(name + ".tmp-PLANTEDLINK0"));
    }
}

TEST_F(FileSystem, TheReplacedFileKeepsItsPermissionBits) {
    // 0664 has a group write bit that a umask of 022 would strip (0664 becomes 0644), so the bits
    // must be carried over from the old file.
    for (mode_t mode : {0664, 0600, 0640}) {
        dir.write("SCORES.DAT", "old");
        ASSERT_EQ(::chmod("SCORES.DAT", mode), 0);
        ASSERT_EQ(writeFileAtomically("SCORES.DAT", "new"), FileStatus::ok);
        EXPECT_EQ(modeOf("SCORES.DAT"), mode);
    }
    mode_t mask = ::umask(022);
    ASSERT_EQ(writeFileAtomically("NEW.DAT", "new"), FileStatus::ok);
    ::umask(mask);
    // A new file has no earlier mode to keep, so the umask decides: 0666 without 022 is 0644.
    EXPECT_EQ(modeOf("NEW.DAT"), 0644u);
}

TEST_F(FileSystem, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    struct Case { WriteStep step; int error; FileError reason; };
    // Two errors may share a reason, as ENOSPC and EDQUOT do, and EXDEV, which has none of its
    // own, comes out as other.
    const Case cases[] = {
        {WriteStep::create, EACCES, FileError::noPermission}, {WriteStep::create, EROFS, FileError::readOnly},
        {WriteStep::write, ENOSPC, FileError::diskFull},      {WriteStep::write, EDQUOT, FileError::diskFull},
        {WriteStep::sync, EIO, FileError::ioError},           {WriteStep::rename, EIO, FileError::ioError},
        {WriteStep::rename, EXDEV, FileError::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        dir.write("GAMESAVE.3", "old");
        failFileWritesForTest("GAMESAVE.3", c.step, c.error);
        EXPECT_EQ(writeFileAtomically("GAMESAVE.3", "new"), FileStatus::failed);
        EXPECT_EQ(lastFileError(), c.reason);
        EXPECT_EQ(dir.read("GAMESAVE.3"), "old");
        EXPECT_FALSE(anyTemporaryLeft());
        EXPECT_EQ(writeFileAtomically("OTHER.DAT", "other"), FileStatus::ok) << "only the named file fails";
        failFileWritesForTest(false);
    }
    // After the rename the new file is in place, but not yet known to be on disk.
    failFileWritesForTest("GAMESAVE.3", WriteStep::syncDirectory, EIO);
    // Unlike the cases in the table, this failure does not mean that the old contents are still
    // there.
    EXPECT_EQ(writeFileAtomically("GAMESAVE.3", "new"), FileStatus::failed);
    EXPECT_EQ(lastFileError(), FileError::ioError);
    EXPECT_FALSE(anyTemporaryLeft());
}

TEST_F(FileSystem, AFileInAnotherFolderIsReplacedWithinThatFolder) {
    fs::create_directory("images");
    ASSERT_EQ(writeFileAtomically("images/MAIN.IMG", "image"), FileStatus::ok);
    EXPECT_EQ(dir.read("images/MAIN.IMG"), "image");
    EXPECT_FALSE(anyTemporaryLeft("images"));
    EXPECT_FALSE(anyTemporaryLeft());
}

// Accepts whole names only, so removeStaleTemporaries must ask about the part before ".tmp", not
// about the temporary's full name.
bool isGameFile(std::string_view name) { return name == "SCORES.DAT" || name == "GAMESAVE.0"; }

TEST_F(FileSystem, OnlyTheGamesOwnStaleTemporariesAreRemoved) {
    // Two forms count as stale: ".tmp-" with exactly twelve letters or digits, and ".tmp" with
    // digits only.
    const char* const stale[] = {"SCORES.DAT.tmp-AbCdEfGh1234", "GAMESAVE.0.tmp-000000000000", "SCORES.DAT.tmp4711"};
    // Each name misses by one detail: no suffix, 5 or 13 characters instead of 12, a "!" among
    // them, an unknown base name, no digits, or a letter after the digits.
    const char* const kept[] = {"SCORES.DAT", "SCORES.DAT.tmp-short", "SCORES.DAT.tmp-AbCdEfGh123!", "NOTES.TXT.tmp4711",
                                "SCORES.DAT.tmp", "SCORES.DAT.tmp47x", "GAMESAVE.0.tmp-AbCdEfGh12345"};
    for (const char* name : stale) dir.write(name, "x");
    for (const char* name : kept) dir.write(name, "x");
    removeStaleTemporaries(isGameFile);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(name)) << name;
}

TEST_F(FileSystem, TheDirectoryLockAdmitsOneHolder) {
    // A flock belongs to the open file, not to the process, so a second open here competes just as
    // another program would.
    int other = ::open("VOR.LCK", O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(lockDirectory("VOR.LCK"), LockStatus::busy);
    ::close(other);
    // The lock file still exists, but closing its descriptor dropped the lock: the lock decides,
    // not the file's presence.
    EXPECT_EQ(lockDirectory("VOR.LCK"), LockStatus::taken);
    other = ::open("VOR.LCK", O_RDWR);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    releaseDirectory();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    fs::create_symlink("/dev/null", "LINK.LCK");
    // A link is refused as a lock file, and the status differs from busy, which means that another
    // holder exists.
    EXPECT_EQ(lockDirectory("LINK.LCK"), LockStatus::unavailable);
}

}  // namespace

// The record's appends: each adds its bytes at the end; never into a FIFO or through a planted link.
namespace {

TEST_F(FileSystem, AnAppendAddsAtTheEndAndNeverThroughALinkOrIntoAFifo) {
    ASSERT_EQ(appendToFile("LOG.REC", "one\n"), FileStatus::ok);
    ASSERT_EQ(appendToFile("LOG.REC", "two\n"), FileStatus::ok);
    EXPECT_EQ(dir.read("LOG.REC"), "one\ntwo\n");
    ASSERT_EQ(::symlink("LOG.REC", "LINK.REC"), 0);
    // Appending refuses even a link to a regular file, whereas readWholeFile follows one.
    EXPECT_EQ(appendToFile("LINK.REC", "three\n"), FileStatus::failed);
    ASSERT_EQ(::mkfifo("FIFO.REC", 0600), 0);
    // With no reader on the FIFO, a plain blocking open for writing would hang here instead of
    // failing.
    EXPECT_EQ(appendToFile("FIFO.REC", "four\n"), FileStatus::failed);
    EXPECT_EQ(dir.read("LOG.REC"), "one\ntwo\n");
    failFileWritesForTest("LOG.REC", WriteStep::write, ENOSPC, 1);
    EXPECT_EQ(appendToFile("LOG.REC", "five\n"), FileStatus::failed);
    EXPECT_EQ(lastFileError(), FileError::diskFull);
}

}  // namespace
