// Cells as the terminal shows them: CP437 glyphs in UTF-8, blanks, blinking and the pointer's inversion.
#include <gtest/gtest.h>

#include "platform/terminal/cell_look.h"
#include "platform/utf8.h"

namespace {

using terminal::CellLook;

std::string encoded(char32_t point) {
    std::string out;
    utf8::append(out, point);
    return out;
}

TEST(Glyphs, CodesShowTheirCp437Symbols) {
    struct Case {
        uint8_t code;
        const char* glyph;
    };
    const Case cases[] = {
        {0, " "},   {32, " "},  {255, " "}, {1, "☺"},   {14, "♫"},  {19, "‼"},  {31, "▼"},  {127, "⌂"},
        {65, "A"},  {201, "╔"}, {218, "┌"}, {196, "─"}, {219, "█"}, {223, "▀"}, {174, "«"}, {254, "■"},
        {7, "•"},   {10, "◙"},  {13, "♪"},  {27, "←"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(encoded(terminal::glyphOf(c.code)), c.glyph);
    }
}

TEST(Glyphs, NoCodeReachesTheTerminalAsAControlByte) {
    for (int code = 0; code < 256; ++code) {
        std::string bytes = encoded(terminal::glyphOf(static_cast<uint8_t>(code)));
        SCOPED_TRACE(code);
        ASSERT_FALSE(bytes.empty());
        for (unsigned char byte : bytes) {
            EXPECT_GE(byte, 32);
            EXPECT_NE(byte, 127);
        }
        if (static_cast<unsigned char>(bytes[0]) >= 0x80) {  // a whole UTF-8 sequence, no C1 byte alone
            EXPECT_GE(bytes.size(), 2u);
        }
    }
}

TEST(CellLooks, AttributeGivesForegroundAndBackground) {
    EXPECT_EQ(terminal::cellLook('x', 0x1A, false), (CellLook{U'x', 10, 1}));
    EXPECT_EQ(terminal::cellLook('x', 0x6D, true), (CellLook{U'x', 13, 6}));
    EXPECT_EQ(terminal::cellLook('x', 0xF4, false), (CellLook{U'x', 4, 7}));   // blinking, shown half
    EXPECT_EQ(terminal::cellLook('x', 0xF4, true), (CellLook{U'x', 7, 7}));    // hidden half
}

TEST(CellLooks, PointerInvertsItsCellOnlyAsATextModeDriverDoes) {
    uint8_t video[4000] = {};
    video[2 * (12 * 80 + 40)] = 'Q';
    video[2 * (12 * 80 + 40) + 1] = 0x1A;  // light green on blue
    video[2 * 5 + 1] = 0x9E;               // blinking yellow on blue
    terminal::Frame frame;
    terminal::composeFrame(video, false, 41, 13, frame);
    EXPECT_EQ(frame.cells[12 * 80 + 40], (CellLook{U'Q', 13, 6}));  // 0x1A ^ 0x77 = 0x6D
    EXPECT_EQ(frame.cells[12 * 80 + 41], (CellLook{U' ', 0, 0}));
    terminal::composeFrame(video, true, 6, 1, frame);
    EXPECT_EQ(frame.cells[5], (CellLook{U' ', 6, 6}));  // 0x9E ^ 0x77 = 0xE9, still blinking
    terminal::composeFrame(video, false, 0, 0, frame);
    EXPECT_EQ(frame.cells[12 * 80 + 40], (CellLook{U'Q', 10, 1}));
}

TEST(Blinking, TwoPhasesOfSixteenFramesAtSeventyHertz) {
    double phase = terminal::kBlinkPhaseSeconds;
    EXPECT_NEAR(phase, 0.2283, 0.0001);
    EXPECT_FALSE(terminal::blinkHiddenAt(0.0));
    EXPECT_FALSE(terminal::blinkHiddenAt(phase * 0.99));
    EXPECT_TRUE(terminal::blinkHiddenAt(phase * 1.01));
    EXPECT_FALSE(terminal::blinkHiddenAt(phase * 2.01));
    EXPECT_NEAR(terminal::nextBlinkChange(phase * 1.5), phase * 2, 1e-9);
    uint8_t video[4000] = {};
    EXPECT_FALSE(terminal::hasBlinkingCells(video));
    video[3999] = 0x80;
    EXPECT_TRUE(terminal::hasBlinkingCells(video));
}

}  // namespace
