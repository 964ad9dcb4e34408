// The diff renderer: only changed cells are sent, moves and colours only where needed, blinking cells alone.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/terminal/screen_diff.h"

namespace {

using terminal::ColourMode;

// A page of 80 by 25 cells, two bytes each, with what the terminal is taken to show. `shown` lives
// on between renders, so each render gives only the changes since the one before.
struct Screen {
    uint8_t video[4000] = {};
    terminal::ShownScreen shown;
    terminal::Frame frame;

    // Row and column count from 1: cell 13, 70 has its code at 2 * (12 * 80 + 69) = 2058 and its
    // attribute at 2059.
    void put(int row, int column, uint8_t code, uint8_t attribute) {
        video[2 * ((row - 1) * 80 + column - 1)] = code;
        video[2 * ((row - 1) * 80 + column - 1) + 1] = attribute;
    }
    std::string render(bool blinkHidden = false, ColourMode mode = ColourMode::sixteen) {
        terminal::composeFrame(video, blinkHidden, 0, 0, frame);
        return terminal::renderChanges(shown, frame, mode);
    }
};

TEST(ScreenDiff, FirstFramePaintsEveryCellRowByRow) {
    Screen screen;
    screen.put(1, 1, 'A', 0x1F);
    std::string bytes = screen.render();
    // Move 3 bytes, colours 8, the A, colours 8 and one space make 21. The untouched cells hold
    // code 0, which is sent as a space.
    EXPECT_EQ(bytes.substr(0, 21), "\x1b[H\x1b[97;44mA\x1b[30;40m ");
    EXPECT_NE(bytes.find("\x1b[2H "), std::string::npos);  // a new row after column 80 needs a move
    EXPECT_NE(bytes.find("\x1b[25H"), std::string::npos);
    // The 20 bytes are those above without the space, then come the other 79 cells of row 1. A
    // move to rows 2..9 takes 4 bytes, to rows 10..25 it takes 5.
    EXPECT_EQ(bytes.size(), 20u + 79 + 8 * (4 + 80) + 16 * (5 + 80));  // rows 2..9, then 10..25
}

TEST(ScreenDiff, UnchangedScreenSendsNothing) {
    Screen screen;
    screen.put(5, 5, 201, 0x1E);
    screen.render();
    EXPECT_EQ(screen.render(), "");
}

TEST(ScreenDiff, OneChangedCellIsOneShortSequence) {
    Screen screen;
    screen.render();
    screen.put(13, 70, 201, 0x1E);
    // The attribute's colour bits are in another order than the terminal's: blue is 1 there and 4
    // here, so 0x1E gives background 44 and bright yellow 93.
    EXPECT_EQ(screen.render(), "\x1b[13;70H\x1b[93;44m\xe2\x95\x94");
    screen.put(13, 70, 'x', 0x1E);
    EXPECT_EQ(screen.render(), "\x1b[13;70Hx");  // same colours: no SGR
}

TEST(ScreenDiff, NeighbouringCellsNeedNoMoveAndOneSgr) {
    Screen screen;
    screen.render();
    for (int column = 10; column <= 14; ++column) screen.put(3, column, 'a' + column - 10, 0x4F);
    EXPECT_EQ(screen.render(), "\x1b[3;10H\x1b[97;41mabcde");
}

TEST(ScreenDiff, ShortGapsAreSkippedTheCheapestWay) {
    Screen screen;
    screen.put(3, 11, 'g', 0x1F);
    screen.render();
    screen.put(3, 10, 'a', 0x1F);
    screen.put(3, 12, 'b', 0x1F);  // the unchanged cell between is sent again, cheaper than a move
    screen.put(3, 30, 'c', 0x1F);  // a long gap is a move forward
    screen.put(9, 1, 'd', 0x1F);
    // Sending the 'g' again costs one byte, a move over it three. After the 'b' the cursor is in
    // column 13, so column 30 is 17 further on. A move to column 1 leaves the column out.
    EXPECT_EQ(screen.render(), "\x1b[3;10H\x1b[97;44magb\x1b[17C" "c\x1b[9Hd");
}

TEST(ScreenDiff, GapInOtherColoursIsMovedOver) {
    Screen screen;
    screen.render();
    screen.put(3, 10, 'a', 0x1F);
    screen.put(3, 12, 'b', 0x1F);
    // The cell between is black on black: sending it would take two colour changes, 17 bytes with
    // its space, against 3 for the move.
    EXPECT_EQ(screen.render(), "\x1b[3;10H\x1b[97;44ma\x1b[Cb");
}

TEST(ScreenDiff, AfterTheLastColumnTheCursorIsPlacedAgain) {
    Screen screen;
    screen.render();
    screen.put(4, 80, 'y', 0x07);
    screen.put(5, 1, 'z', 0x07);
    // After column 80 the cursor does not count as being on the next row, so cell 5, 1 gets a move
    // though it follows directly. Only the foreground is sent, as the background is black already.
    EXPECT_EQ(screen.render(), "\x1b[4;80H\x1b[37my\x1b[5Hz");
}

TEST(ScreenDiff, BlinkPhaseRedrawsOnlyTheBlinkingCells) {
    Screen screen;
    screen.put(2, 4, 254, 0xF4);   // blinking red on grey
    screen.put(2, 20, 'N', 0x74);  // steady red on grey
    screen.render(false);
    // In the hidden phase the glyph is still sent, but in its background's colour, 37 on 47. Bit 7
    // of the attribute is the blink and not part of the background.
    EXPECT_EQ(screen.render(true), "\x1b[2;4H\x1b[37;47m\xe2\x96\xa0");
    EXPECT_EQ(screen.render(true), "");
    // Background 47 is still set from the render before, so only the red is sent.
    EXPECT_EQ(screen.render(false), "\x1b[2;4H\x1b[31m\xe2\x96\xa0");
}

TEST(ScreenDiff, ForgottenScreenIsPaintedWhole) {
    Screen screen;
    std::string first = screen.render();
    terminal::forgetShown(screen.shown);
    // Equal bytes mean that the cursor place and colours are forgotten along with the cells.
    EXPECT_EQ(screen.render(), first);
}

TEST(ScreenDiff, FullChangeStaysNearOneByteSequencePerGlyph) {
    Screen screen;
    screen.render();
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) screen.put(row, column, 'A' + (column % 26), 0x17);
    }
    std::string bytes = screen.render();
    // One colour sequence serves the whole page; the rest is one move per row, 4 bytes for rows
    // 2..9 and 5 for rows 10..25.
    EXPECT_EQ(bytes.size(), 2000u + std::strlen("\x1b[H\x1b[37;44m") + 8 * 4 + 16 * 5);
}

// In a larger terminal every move counts from where the page sits; a forgotten screen keeps it.
TEST(ScreenDiff, MovesCountFromThePageOffset) {
    Screen screen;
    // 100 by 30 leaves 10 columns and 2 rows before the page, so its first cell is at 3;11 and
    // cell 13, 70 at 15;80.
    screen.shown.offset = terminal::pageOffsetFor(100, 30);
    EXPECT_EQ(screen.render().substr(0, 7), "\x1b[3;11H");
    screen.put(13, 70, 'x', 0x07);
    EXPECT_EQ(screen.render(), "\x1b[15;80H\x1b[37mx");
    terminal::forgetShown(screen.shown);
    EXPECT_EQ(screen.render().substr(0, 7), "\x1b[3;11H");
}

TEST(PageOffset, CentredRoundedDownAndNeverNegative) {
    struct Case {
        int columns, rows, expectRows, expectColumns;
    };
    // Half of the spare room, rounded down: 101 by 28 has 21 and 3 to spare, which gives 10 and 1.
    // A terminal smaller than the page gets 0.
    const Case cases[] = {{80, 25, 0, 0}, {100, 30, 2, 10}, {81, 26, 0, 0}, {101, 28, 1, 10},
                          {79, 24, 0, 0}, {200, 60, 17, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows);
        terminal::PageOffset offset = terminal::pageOffsetFor(c.columns, c.rows);
        EXPECT_EQ(offset.rows, c.expectRows);
        EXPECT_EQ(offset.columns, c.expectColumns);
    }
}

}  // namespace
