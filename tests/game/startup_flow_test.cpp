// Start-up through setup to the board, the name editor, and the three ends, on the scripted platform.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "platform/scripted/scripted.h"
#include "screen/text_screen.h"
#include "support/game_run.h"

namespace {

using vortest::screenText;

const std::string kPlainImage = std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7) + std::string(16384, '\0');

class StartUp : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"SETUP.IMG", "MAIN.IMG"}) {
            if (!dir.exists(name)) dir.write(name, kPlainImage);
        }
        vortest::resetProgram();
    }
    vortest::GameDirectory dir;
};

TEST_F(StartUp, SetupScreenShowsVersionMouseAndConfiguredName) {
    dir.write("PLAYER.CFG", "; my name\r\n;another\r\nAnn\r\nBob\r\n");
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, scripted::kScriptEnded);
    // The script ran out in the name editor: the setup screen is still up.
    EXPECT_EQ(screenText(2, 61, 3), "2.1");
    EXPECT_EQ(vortest::attrAt(2, 61), 14 + 16 * 7);
    EXPECT_EQ(screenText(2, 4, 1), "■");
    EXPECT_EQ(vortest::attrAt(2, 4), 10 + 16 * 7);
    EXPECT_EQ(screenText(2, 20, 9), "Installed");
    EXPECT_EQ(screenText(3, 19, 9), " 3 button");
    EXPECT_EQ(screenText(5, 44, 3), "Ann");
    EXPECT_EQ(vortest::attrAt(5, 44), 5 + 16 * 7);
    EXPECT_TRUE(scripted::pointerVisible());
}

TEST_F(StartUp, ConfiguredNameFromPlayerCfg) {
    const struct {
        const char* what;
        const char* file;  // nullptr: no PLAYER.CFG
        const char* name;
    } cases[] = {
        {"no file", nullptr, "John Doe"},
        {"comments only", ";a\r\n;b\r\n", "John Doe"},
        {"empty name line", ";a\r\n\r\nZed\r\n", "John Doe"},
        {"leading blank kept", " Ann\r\n", " Ann"},
        {"cut to 19", "ABCDEFGHIJKLMNOPQRSTUVWXY\r\n", "ABCDEFGHIJKLMNOPQRS"},
        {"bare LF line ends", ";c\nAnn\nBob\n", "Ann"},
        {"last line without line end", ";c\r\nAnn", "Ann"},
        {"double quotes and commas kept", "\"Al, Jr\"\r\n", "\"Al, Jr\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        dir.remove("PLAYER.CFG");
        if (c.file) dir.write("PLAYER.CFG", c.file);
        scripted::key("\r");
        vortest::runProgram();
        EXPECT_EQ(game.playerName, c.name);
    }
}

TEST_F(StartUp, NameEditorKeys) {
    const std::string bs = "\b";
    const struct {
        const char* what;
        std::string keys;
        const char* shown;   // the name field, 19 cells, after the keys
        const char* player;  // playerName after Enter
    } cases[] = {
        {"a letter replaces the configured name", "X", "X                  ", "X"},
        {"backspace empties it", bs, "                   ", "Ann"},
        {"typing goes on after the first letter", "Bo", "Bo                 ", "Bo"},
        {"backspace removes the last letter", "Bob" + bs, "Bo                 ", "Bo"},
        {"the configured name typed back starts over", "Ann" + std::string("Z"), "Z                  ", "Z"},
        {"z and blank are accepted", "z y", "z y                ", "z y"},
        {"{ and ~ are refused", "{~", "Ann", "Ann"},
        {"an arrow key is refused", std::string("\0H", 2), "Ann", "Ann"},
        {"a control byte is refused", "\x01", "Ann", "Ann"},
        {"nineteen letters, then no more", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vortest::resetProgram();
        dir.write("PLAYER.CFG", "Ann\r\n");
        auto typeKeys = [&] {
            for (size_t i = 0; i < c.keys.size(); ++i) {
                size_t length = c.keys[i] == '\0' ? 2 : 1;
                scripted::key(c.keys.substr(i, length));
                i += length - 1;
            }
        };
        typeKeys();
        vortest::runProgram();
        EXPECT_EQ(screenText(5, 44, static_cast<int>(std::string(c.shown).size())), c.shown);
        vortest::resetProgram();
        typeKeys();
        scripted::key("\r");
        vortest::runProgram();
        EXPECT_EQ(game.playerName, c.player);
    }
}

TEST_F(StartUp, NineteenLetterConfiguredNameRefusesALetterButTakesABackspace) {
    dir.write("PLAYER.CFG", "ABCDEFGHIJKLMNOPQRS\r\n");
    scripted::type("X");
    vortest::runProgram();
    EXPECT_EQ(screenText(5, 44, 19), "ABCDEFGHIJKLMNOPQRS");
    vortest::resetProgram();
    scripted::type("\bX\r");
    vortest::runProgram();
    EXPECT_EQ(game.playerName, "X");
}

TEST_F(StartUp, EnterOnAnEmptyNameBringsTheConfiguredNameBack) {
    scripted::type("\b\r");
    vortest::runProgram();
    EXPECT_EQ(screenText(5, 44, 8), "John Doe");
    EXPECT_EQ(game.playerName, "John Doe");
}

TEST_F(StartUp, AcceptPutsUpTheBoardWithTheNameCentredAndTheGreeting) {
    const struct {
        const char* name;
        int column;
    } cases[] = {{"John Doe", 54}, {"ABCDEFGHIJKLMNOPQRS", 49}, {"ABCDEFGHIJKLMNOPQR", 50}, {"Q", 58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vortest::resetProgram();
        dir.write("PLAYER.CFG", std::string(c.name) + "\r\n");
        scripted::key("\r");
        vortest::runProgram();
        int length = static_cast<int>(std::string(c.name).size());
        EXPECT_EQ(screenText(4, c.column, length), c.name);
        EXPECT_EQ(vortest::attrAt(4, c.column), 5 + 16 * 7);
        std::string hello = "Hello, " + std::string(c.name) + ".";
        EXPECT_EQ(screenText(16, 39, static_cast<int>(hello.size())), hello);
        EXPECT_EQ(screenText(17, 39, 40), "Will the dice fall your way today?      ");
        EXPECT_EQ(screenText(18, 39, 40), "Roll them and let's find out.           ");
        EXPECT_EQ(vortest::attrAt(17, 39), 15 + 16 * 1);
    }
}

TEST_F(StartUp, OkButtonAcceptsOnlyAfterItsRelease) {
    scripted::click(10, 10);      // elsewhere: nothing
    scripted::press(5, 68);       // OK
    scripted::release(0, 2.0);
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, scripted::kScriptEnded);
    EXPECT_EQ(game.playerName, "John Doe");
    EXPECT_EQ(screenText(4, 54, 8), "John Doe");
    // The pointer was moved to row 13, column 41 and the board waits for a click.
    EXPECT_GE(scripted::now(), 2.0);
}

TEST_F(StartUp, QuitBeforeTheFirstThrowSaysFarewell) {
    scripted::key("\r");
    scripted::click(13, 70);
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.lastLine, "Thank you for playing VOR.");
    EXPECT_EQ(screenText(1, 1, 26), "Thank you for playing VOR.");
    EXPECT_EQ(vortest::attrAt(1, 1), 15);
    EXPECT_FALSE(dir.exists("GAMESAVE.0"));
}

// With nothing to save yet, Esc on the setup screen ends at once: no board, no farewell, no name kept.
TEST_F(StartUp, EscapeOnTheSetupScreenEndsAtOnce) {
    scripted::type("Ann");
    scripted::key("\x1b");
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.lastLine, "");
    EXPECT_EQ(screenText(5, 44, 3), "Ann");  // still the setup screen
    EXPECT_FALSE(dir.exists("PLAYER.CFG"));
}

TEST_F(StartUp, NoMouseAndNoKeyboardEndsOnTheSetupScreen) {
    scripted::setMouseButtons(0);
    scripted::setKeyboard(false);
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.lastLine, "");
    EXPECT_EQ(screenText(2, 20, 13), "Not available");
    EXPECT_EQ(vortest::attrAt(2, 20), 4 + 16 * 7);
    EXPECT_EQ(vortest::attrAt(2, 4), 20 - 16 + 128 + 16 * 7);
    EXPECT_EQ(screen.cursorRow, 10);
}

TEST_F(StartUp, MissingImagesEndWithTheImageError) {
    for (const char* image : {"SETUP.IMG", "MAIN.IMG"}) {
        SCOPED_TRACE(image);
        vortest::resetProgram();
        std::string kept = dir.read(image);
        dir.remove(image);
        scripted::key("\r");
        scripted::Exit exit = vortest::runProgram();
        EXPECT_EQ(exit.status, 0);
        EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
        EXPECT_EQ(screenText(1, 1, 28), "Error: Image file not found.");
        dir.write(image, kept);
    }
}

TEST_F(StartUp, ATruncatedBoardImageIsAFailedLoad) {
    dir.write("MAIN.IMG", kPlainImage.substr(0, 2000));
    scripted::key("\r");
    scripted::Exit exit = vortest::runProgram();
    EXPECT_EQ(exit.lastLine, "Error: Image file not found.");
}

}  // namespace
