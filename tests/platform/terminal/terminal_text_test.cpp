// The texts around the game screen: the hand-back, the plain rows left on the main screen, the size notice.
#include <gtest/gtest.h>

#include "platform/terminal/terminal_text.h"

namespace {

TEST(TerminalText, HandBackUndoesEveryModeOfTheTakeOver) {
    std::string takeOver = terminal::kTakeOver, handBack = terminal::kHandBack;
    for (const char* mode : {"?1049", "?25", "?1000", "?1003", "?1006"}) {
        SCOPED_TRACE(mode);
        EXPECT_NE(takeOver.find(std::string("\x1b[") + mode + (std::string(mode) == "?25" ? "l" : "h")),
                  std::string::npos);
        EXPECT_NE(handBack.find(std::string("\x1b[") + mode + (std::string(mode) == "?25" ? "h" : "l")),
                  std::string::npos);
    }
    EXPECT_EQ(terminal::lengthOf(terminal::kHandBack), handBack.size());
    EXPECT_EQ(handBack.substr(handBack.size() - 8), "\x1b[?1049l");  // the main screen last
}

TEST(TerminalText, MouseAnswersThatMeanNoMouse) {
    EXPECT_FALSE(terminal::mouseModeUsable(0));
    EXPECT_FALSE(terminal::mouseModeUsable(4));
    for (int value : {1, 2, 3}) EXPECT_TRUE(terminal::mouseModeUsable(value));
}

TEST(TerminalText, PlainRowsAreGlyphsWithoutColoursOrTrailingBlanks) {
    uint8_t video[16384] = {};
    const char* text = "Not available";
    for (int i = 0; text[i]; ++i) {
        video[2 * (80 + 19 + i)] = static_cast<uint8_t>(text[i]);
        video[2 * (80 + 19 + i) + 1] = 0x74;
    }
    video[2 * (80 + 3)] = 254;
    video[2 * 79] = 14;   // last column of row 1
    video[2 * 78] = 255;  // blank
    std::string rows = terminal::plainRows(video);
    std::string expected = std::string(78, ' ') + " \xe2\x99\xab\n   \xe2\x96\xa0" + std::string(15, ' ') +
                           "Not available\n" + std::string(23, '\n');
    EXPECT_EQ(rows, expected);
}

TEST(TerminalText, SizeNoticeNamesBothSizes) {
    std::string notice = terminal::sizeNotice(80, 24);
    EXPECT_NE(notice.find("80 x 25"), std::string::npos);
    EXPECT_NE(notice.find("80 x 24"), std::string::npos);
}

}  // namespace
