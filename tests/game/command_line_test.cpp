// The programs' arguments: the usage, the version, and every other argument refused with status 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/key_words.h"
#include "game/command_line.h"

namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

// A stream whose text is read back after it is closed.
class Capture {
public:
    Capture() : stream_(open_memstream(&text_, &size_)) {}
    ~Capture() { std::free(text_); }
    std::FILE* stream() const { return stream_; }
    std::string close() {
        std::fclose(stream_);
        return std::string(text_, size_);
    }

private:
    char* text_ = nullptr;
    size_t size_ = 0;
    std::FILE* stream_;
};

Answer answer(std::vector<const char*> argv) {
    Capture out, err;
    Answer result;
    result.status = answerArguments(static_cast<int>(argv.size()), argv.data(), out.stream(), err.stream());
    result.out = out.close();
    result.err = err.close();
    return result;
}

TEST(CommandLine, NoArgumentStartsTheGameSilently) {
    for (auto argv : {std::vector<const char*>{"vor"}, std::vector<const char*>{}}) {
        Answer got = answer(argv);
        EXPECT_FALSE(got.status.has_value());
        EXPECT_EQ(got.out + got.err, "");
    }
}

TEST(CommandLine, WholeMultiplesStartsTheGameSoScaled) {
    Capture out, err;
    GameOptions options;
    const char* argv[] = {"vor-sdl", "--whole-multiples"};
    EXPECT_FALSE(answerArguments(2, argv, out.stream(), err.stream(), &options).has_value());
    EXPECT_TRUE(options.wholeMultiples);
    EXPECT_EQ(out.close() + err.close(), "");
}

TEST(CommandLine, TheGameOptionsGoTogetherInAnyOrder) {
    const struct {
        std::vector<const char*> argv;
        bool screenReader, wholeMultiples;
    } table[] = {
        {{"vor", "--screen-reader"}, true, false},
        {{"vor", "--screen-reader", "--whole-multiples"}, true, true},
        {{"vor", "--whole-multiples", "--screen-reader"}, true, true},
    };
    for (const auto& row : table) {
        Capture out, err;
        GameOptions options;
        EXPECT_FALSE(answerArguments(static_cast<int>(row.argv.size()), row.argv.data(), out.stream(), err.stream(),
                                     &options).has_value());
        EXPECT_EQ(options.screenReader, row.screenReader) << row.argv.size();
        EXPECT_EQ(options.wholeMultiples, row.wholeMultiples) << row.argv.size();
        EXPECT_EQ(out.close() + err.close(), "");
    }
}

TEST(CommandLine, VersionIsOneLine) {
    Answer got = answer({"/usr/games/vor", "--version"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "VOR 2.1\n");
    EXPECT_EQ(got.err, "");
}

TEST(CommandLine, HelpNamesTheProgramTheKeysAndTheGameDirectory) {
    Answer got = answer({"/usr/lib/games/vor/vor-sdl", "--help"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out.rfind("Usage: vor-sdl [--screen-reader] [--whole-multiples] | --help | --version\n", 0), 0u) << got.out;
    for (const char* text : {"1-5", "R, Space", "S SCORES", "D the dice sound", "Q QUIT", "Y, + YES", "N, - NO",
                             "O, !, Backspace OOPS", "H, ?, F1 HELP", "arrow keys", "Enter", "Mouse", "P preview", "F quick dice", "SETTINGS.CFG",
                             "~/.local/share/vor", "$XDG_DATA_HOME/vor", "--whole-multiples",
                             "--screen-reader", "screen-reader on"}) {
        EXPECT_NE(got.out.find(text), std::string::npos) << text;
    }
    std::istringstream lines(got.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    // Every control of the key table with its words, a wrapped one read across its lines.
    std::string joined = std::regex_replace(got.out, std::regex("\n +"), " ");
    for (KeyPlace place : {KeyPlace::board, KeyPlace::help}) {
        for (const KeyControl& control : keyControls(place)) {
            EXPECT_NE(joined.find(keysAndWords(control)), std::string::npos) << keysAndWords(control);
        }
    }
}

TEST(CommandLine, AnyOtherArgumentIsAUsageError) {
    const struct {
        std::vector<const char*> argv;
        const char* named;
    } table[] = {
        {{"vor", "-h"}, "'-h'"},
        {{"vor", "--HELP"}, "'--HELP'"},
        {{"vor", "--versions"}, "'--versions'"},
        {{"vor", ""}, "''"},
        {{"vor", "help"}, "'help'"},
        {{"vor", "--help", "--version"}, "'--version'"},
        {{"vor", "--version", "x"}, "'x'"},
        {{"vor", "x", "--help"}, "'x'"},
        {{"vor", "--whole-multiples", "--help"}, "'--help'"},
        {{"vor", "--whole", "--help"}, "'--whole'"},
        {{"vor", "--screen-reader", "--screen-reader"}, "'--screen-reader'"},
        {{"vor", "--screen-reader", "--version"}, "'--version'"},
    };
    for (const auto& row : table) {
        Answer got = answer(row.argv);
        EXPECT_EQ(got.status, 2) << row.named;
        EXPECT_EQ(got.out, "") << row.named;
        EXPECT_EQ(got.err.rfind(std::string("vor: unexpected argument ") + row.named + "\n", 0), 0u) << got.err;
        EXPECT_NE(got.err.find("Usage: vor [--screen-reader] [--whole-multiples] | --help | --version"), std::string::npos);
    }
}

TEST(CommandLine, AFailedWriteIsNotASuccess) {
    for (const char* option : {"--help", "--version"}) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const char* argv[] = {"vor", option};
        EXPECT_EQ(answerArguments(2, argv, full, stderr), 1) << option;
        std::fclose(full);
    }
}

}  // namespace
