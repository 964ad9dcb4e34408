// The texts around the game screen: the hand-back, the plain rows left on the main screen, the size notice.
#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/input_decoder.h"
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
    // What the signal-safe path writes, lengthOf(kHandBack) bytes, ends on the main screen.
    std::string written(terminal::kHandBack, terminal::lengthOf(terminal::kHandBack));
    EXPECT_EQ(written.substr(written.size() - 8), "\x1b[?1049l");
}

// A terminal's answer to the mouse query, as the bytes it sends: only "not recognised" and
// "permanently off" leave the game without a mouse.
TEST(TerminalText, TheMouseQuerysAnswers) {
    const struct {
        const char* answer;
        bool mouse;
    } cases[] = {{"\x1b[?1000;0$y", false}, {"\x1b[?1000;1$y", true}, {"\x1b[?1000;2$y", true},
                 {"\x1b[?1000;3$y", true}, {"\x1b[?1000;4$y", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer + 1);
        terminal::InputDecoder decoder;
        std::vector<terminal::InputEvent> events;
        terminal::decodeBytes(decoder, c.answer, 0, events);
        ASSERT_EQ(events.size(), 1u);
        ASSERT_EQ(events[0].kind, terminal::EventKind::modeReport);
        EXPECT_EQ(events[0].mode, terminal::kMouseMode);
        EXPECT_EQ(terminal::mouseModeUsable(events[0].modeValue), c.mouse);
    }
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
    std::string plain = std::string(78, ' ') + " *\n   #" + std::string(15, ' ') + "Not available\n" + std::string(23, '\n');
    EXPECT_EQ(terminal::plainRows(video, terminal::Charset::ascii), plain);  // a terminal without UTF-8
}

TEST(TerminalText, SizeNoticeNamesBothSizes) {
    std::string notice = terminal::sizeNotice(80, 24);
    EXPECT_NE(notice.find("80 x 25"), std::string::npos);
    EXPECT_NE(notice.find("80 x 24"), std::string::npos);
}

}  // namespace
