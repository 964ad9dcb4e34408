// SETTINGS.CFG: what each form of the file turns on, and what a rewrite keeps of the player's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/settings.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

constexpr settings::Setting kOther{"other", "a setting of the test's own"};

class Settings : public testing::Test {
protected:
    void TearDown() override {
        settings::resetSettings();
        failFileWritesForTest(false);
    }
    vortest::GameDirectory dir;
};

TEST_F(Settings, EachFormOfTheFileTurnsOnOnlyWhatItSaysPlainly) {
    struct Case {
        const char* text;
        bool preview, quickDice;
    };
    const Case cases[] = {
        {nullptr, false, false},                                   // no file
        {"", false, false},                                        // empty
        {"preview on\r\nquick-dice on\r\n", true, true},
        {"preview on\nquick-dice off", true, false},               // bare LF, no last line end
        {"  PREVIEW\tOn  \r\n", true, false},                      // blanks, tabs, any case
        {"preview on ; the sums\r\n", true, false},                // a comment after the value
        {"; preview on\r\n", false, false},                        // a comment
        {"preview\r\npreview maybe\r\npreview on now\r\n", false, false},  // damaged lines
        {"preview=on\r\nquick-dice 1\r\n", false, false},
        {"preview on\r\npreview off\r\n", false, false},           // the last line of a name holds
        {"\xff\xfepreview on\r\n", false, false},                  // bytes of no text
        {"\xEF\xBB\xBFpreview on\r\n", true, false},              // a UTF-8 byte-order mark first
        {"quick-dice on\r\nwhole-world on\r\n", false, true},      // an unknown name changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        dir.remove(settings::kFileName);
        if (c.text) dir.write(settings::kFileName, c.text);
        settings::readSettings();
        EXPECT_EQ(settings::isOn(settings::kPreview), c.preview);
        EXPECT_EQ(settings::isOn(settings::kQuickDice), c.quickDice);
    }
}

TEST_F(Settings, AFileTooLargeOrNoFileAtAllReadsAsEverySettingOff) {
    dir.write(settings::kFileName, "preview on\r\n" + std::string(64 * 1024, ';'));
    settings::readSettings();
    EXPECT_FALSE(settings::isOn(settings::kPreview));
    dir.remove(settings::kFileName);
    std::filesystem::create_directory(settings::kFileName);
    settings::readSettings();
    EXPECT_FALSE(settings::isOn(settings::kPreview));
}

TEST_F(Settings, ARewriteKeepsThePlayersLinesAndChangesOnlyTheSettingsLines) {
    dir.write(settings::kFileName,
              "; mine\r\nwhole-world on\r\nbroken line here\r\nPreview On\r\npreview on\r\nquick-dice off\n");
    settings::readSettings();
    settings::setOn(settings::kPreview, false);
    settings::setOn(kOther, true);
    ASSERT_EQ(settings::writeSettings(), FileStatus::ok);
    EXPECT_EQ(dir.read(settings::kFileName),
              "; mine\r\nwhole-world on\r\nbroken line here\r\npreview off\r\nquick-dice off\r\n"
              "; a setting of the test's own\r\nother on\r\n");
    settings::readSettings();
    EXPECT_FALSE(settings::isOn(settings::kPreview));
    EXPECT_TRUE(settings::isOn(kOther));
}

TEST_F(Settings, AFirstToggleWritesAFileThatSaysWhatItHolds) {
    EXPECT_TRUE(settings::toggle(settings::kQuickDice));
    std::string text = dir.read(settings::kFileName);
    EXPECT_EQ(text.rfind(";", 0), 0u) << text;
    EXPECT_NE(text.find("; " + std::string(settings::kQuickDice.about) + "\r\nquick-dice on\r\n"), std::string::npos)
        << text;
    EXPECT_FALSE(settings::toggle(settings::kQuickDice));
    settings::readSettings();
    EXPECT_FALSE(settings::isOn(settings::kQuickDice));
    EXPECT_EQ(dir.read(settings::kFileName).find("quick-dice on"), std::string::npos);
}

TEST_F(Settings, AWriteThatFailsKeepsTheOldFileAndTheSettingForThisRun) {
    dir.write(settings::kFileName, "preview off\r\n");
    settings::readSettings();
    failFileWritesForTest(true);
    EXPECT_TRUE(settings::toggle(settings::kPreview));
    EXPECT_TRUE(settings::isOn(settings::kPreview));
    EXPECT_EQ(dir.read(settings::kFileName), "preview off\r\n");
}

}  // namespace
