// The window's pure parts: cells into pixels (colours, blink, pointer), scaling, pointer and key mapping.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/pixels/raster.h"
#include "platform/sdl/window_input.h"

namespace {

// Checks the steps between text cells and the window with no window open. Video memory of 80 by 25
// cells, a character byte and an attribute byte each, becomes pixels either through a raster that
// remembers what it drew or through cell looks drawn one pixel row at a time, and the two must
// agree. The other half maps the opposite way: window sizes to a picture placement, window
// positions to text cells, and keys or typed text to the byte strings the game reads.
constexpr uint8_t kLetterA = 'A';  // a glyph's index: code page 437 keeps ASCII where it is

// A glyph set where 'A' lights the left half of each row and everything else is blank.
pixels::Cp437Glyphs halfGlyphs() {
    pixels::Cp437Glyphs set;
    // The highest bit is the leftmost pixel, so 0xF0 lights pixels 0 to 3 and leaves 4 to 7.
    std::memset(set.rows[kLetterA], 0xF0, sizeof set.rows[kLetterA]);
    return set;
}

TEST(Raster, CellColoursBlinkAndPointer) {
    // The attribute's low four bits are the letter's colour, the next three the background, the
    // top bit blink. The pointer flips the seven colour bits and leaves blink: 0x1E ^ 0x77 = 0x69
    // and 0xF4 ^ 0x77 = 0x83. A hidden blinking cell paints its letter in the background colour.
    struct Case {
        uint8_t attribute;
        bool blinkShown, pointer;
        uint32_t lit, unlit;
    } cases[] = {
        {0x1E, true, false, 0xFFFF55, 0x0000AA},   // yellow on blue
        {0x1E, false, false, 0xFFFF55, 0x0000AA},  // not blinking: the phase does not matter
        {0x07, true, false, 0xAAAAAA, 0x000000},
        {0x6D, true, false, 0xFF55FF, 0xAA5500},   // 109: light magenta on brown
        {0xF4, true, false, 0xAA0000, 0xAAAAAA},   // 244: blinking red on grey, shown
        {0xF4, false, false, 0xAAAAAA, 0xAAAAAA},  // hidden: all background
        {0x1E, true, true, 0x5555FF, 0xAA5500},    // pointer: colours inverted, 0x69 light blue on brown
        {0xF4, false, true, 0x000000, 0x000000},   // pointer on a hidden blinking cell: 0x83 keeps blink
    };
    pixels::Cp437Glyphs glyphs = halfGlyphs();
    for (const Case& c : cases) {
        auto raster = std::make_unique<pixels::Raster>();
        uint8_t video[4000] = {};
        // Cell 85 is 80 + 5, so its character is byte 170 and its attribute byte 171.
        video[2 * 85] = 'A';  // row 2, column 6
        video[2 * 85 + 1] = c.attribute;
        pixels::CellRect rect = pixels::refreshRaster(*raster, glyphs, video, c.blinkShown, c.pointer ? 85 : -1);
        EXPECT_FALSE(rect.empty());
        // One row of 16 pixel lines down and five columns of 8 pixels across.
        const uint32_t* cell = raster->pixels + 16 * 640 + 5 * 8;
        for (int y = 0; y < 16; ++y) {
            EXPECT_EQ(cell[y * 640 + 0], c.lit) << int(c.attribute) << " row " << y;
            EXPECT_EQ(cell[y * 640 + 7], c.unlit) << int(c.attribute) << " row " << y;
        }
    }
}

TEST(Raster, RedrawsOnlyWhatChanged) {
    pixels::Cp437Glyphs glyphs = halfGlyphs();
    auto raster = std::make_unique<pixels::Raster>();
    uint8_t video[4000] = {};
    // A fresh raster has drawn nothing yet, so the first refresh covers the whole screen even for
    // zeroed video memory.
    pixels::CellRect all = pixels::refreshRaster(*raster, glyphs, video, true, -1);
    EXPECT_EQ(all.firstRow, 0);
    EXPECT_EQ(all.lastRow, 24);
    EXPECT_EQ(all.lastColumn, 79);
    EXPECT_TRUE(pixels::refreshRaster(*raster, glyphs, video, false, -1).empty());  // nothing blinks
    video[2 * (12 * 80 + 40) + 1] = 0x8F;                                           // row 13, column 41 blinks
    video[2 * (3 * 80 + 70)] = 'A';                                                 // row 4, column 71
    // The result is one rectangle around the changed cells, not a list: cells at row 3, column 70
    // and row 12, column 40 give rows 3 to 12 and columns 40 to 70.
    pixels::CellRect two = pixels::refreshRaster(*raster, glyphs, video, false, -1);
    EXPECT_EQ(two.firstRow, 3);
    EXPECT_EQ(two.lastRow, 12);
    EXPECT_EQ(two.firstColumn, 40);
    EXPECT_EQ(two.lastColumn, 70);
    // Only the blink phase differs from the last call, so the one blinking cell is reported.
    pixels::CellRect blink = pixels::refreshRaster(*raster, glyphs, video, true, -1);
    EXPECT_EQ(blink.firstRow, 12);
    EXPECT_EQ(blink.lastRow, 12);
    EXPECT_EQ(blink.firstColumn, 40);
    EXPECT_EQ(blink.lastColumn, 40);
    EXPECT_TRUE(pixels::anyBlinking(video));
    pixels::CellRect pointer = pixels::refreshRaster(*raster, glyphs, video, true, 0);
    EXPECT_EQ(pointer.lastRow, 0);
    EXPECT_EQ(pointer.lastColumn, 0);
}

// Drawn a row at a time from the looks alone, the picture is the raster's, pixel for pixel.
TEST(Raster, RowsFromTheLooksAreTheRastersRows) {
    pixels::Cp437Glyphs glyphs;  // each glyph row different, so that a row or a glyph mixed up shows
    // Steps of 37 between rows and 7 between glyphs are odd, so modulo 256 the rows of a glyph
    // differ from one another, and so does the same row in different glyphs.
    for (int c = 0; c < 256; ++c)
        for (int y = 0; y < 16; ++y) glyphs.rows[c][y] = static_cast<uint8_t>(c * 7 + y * 37 + 1);
    uint8_t video[4000];
    for (int cell = 0; cell < 2000; ++cell) {
        video[2 * cell] = static_cast<uint8_t>(cell * 13);
        video[2 * cell + 1] = static_cast<uint8_t>(cell * 29 + cell / 80);  // every colour, some blinking
    }
    struct Case {
        bool blinkShown;
        int pointerCell;
    } cases[] = {{true, -1}, {false, -1}, {true, 0}, {false, 1999}, {true, 85}};
    // Both are kept through the cases: after the first, a refresh takes only what changed since
    // the last. They must get the same calls in the same order for their rectangles to match.
    auto raster = std::make_unique<pixels::Raster>();
    auto looks = std::make_unique<pixels::CellLooks>();
    for (const Case& c : cases) {
        pixels::CellRect drawn = pixels::refreshRaster(*raster, glyphs, video, c.blinkShown, c.pointerCell);
        pixels::CellRect taken = pixels::refreshLooks(*looks, video, c.blinkShown, c.pointerCell);
        EXPECT_EQ(taken.firstRow, drawn.firstRow);
        EXPECT_EQ(taken.lastRow, drawn.lastRow);
        EXPECT_EQ(taken.firstColumn, drawn.firstColumn);
        EXPECT_EQ(taken.lastColumn, drawn.lastColumn);
        uint32_t line[640];
        int wrongRows = 0;
        for (int y = 0; y < 400; ++y) {
            pixels::drawPictureRow(glyphs, looks->drawn, y, line);
            if (std::memcmp(line, raster->pixels + y * 640, sizeof line) != 0) ++wrongRows;
        }
        EXPECT_EQ(wrongRows, 0) << "blink shown " << c.blinkShown << ", pointer at " << c.pointerCell;
    }
}

TEST(Raster, BlinkAlternatesAboutTwiceASecond) {
    EXPECT_TRUE(pixels::blinkShownAt(0.0));
    EXPECT_FALSE(pixels::blinkShownAt(pixels::kBlinkPeriodSeconds * 0.75));
    EXPECT_NEAR(1.0 / pixels::kBlinkPeriodSeconds, 2.2, 0.3);
    // The check above puts the rate between 1.9 and 2.5 a second, so half a period is at least 0.2
    // seconds and 0.1 lies in the shown half.
    EXPECT_NEAR(pixels::secondsToBlinkChange(0.1), pixels::kBlinkPeriodSeconds / 2 - 0.1, 1e-9);
}

TEST(WindowInput, PlacementFillsOrKeepsWholeMultiplesWithTheAspectKept) {
    using sdl::Scaling;
    // Fit takes the tighter side and centres the rest: in 1280x657 the width is 657 * 1.6 = 1051
    // and x is (1280 - 1051) / 2 = 114. Whole multiples round down first: 1919 pixels hold 640
    // only twice, so 1919x1200 gets 1280x800 although its height would allow three.
    struct Case {
        int width, height;
        Scaling scaling;
        sdl::Placement expected;
    } cases[] = {
        {640, 400, Scaling::fit, {0, 0, 640, 400}},          {1280, 800, Scaling::fit, {0, 0, 1280, 800}},
        {1366, 768, Scaling::fit, {68, 0, 1229, 768}},        {1280, 657, Scaling::fit, {114, 0, 1051, 657}},
        {1170, 2532, Scaling::fit, {0, 900, 1170, 731}},     {2532, 1170, Scaling::fit, {330, 0, 1872, 1170}},
        {1300, 900, Scaling::fit, {0, 43, 1300, 813}},        {320, 400, Scaling::fit, {0, 100, 320, 200}},
        {640, 400, Scaling::wholeMultiples, {0, 0, 640, 400}}, {1300, 900, Scaling::wholeMultiples, {10, 50, 1280, 800}},
        {1919, 1200, Scaling::wholeMultiples, {319, 200, 1280, 800}},
        {1920, 1080, Scaling::wholeMultiples, {320, 140, 1280, 800}},
        {2560, 1440, Scaling::wholeMultiples, {320, 120, 1920, 1200}},
        {320, 400, Scaling::wholeMultiples, {0, 100, 320, 200}},  // too small: shrunk all the same
    };
    for (const Case& c : cases) {
        sdl::Placement p = sdl::placeScreen(c.width, c.height, c.scaling);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.scaling == Scaling::fit ? " fit" : " whole"));
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
    // In the first two cases 64 pixels of the area's height stay free: 768 - 704 and 1050 - 986,
    // with the width following at 1.6 times the height. An area too low for the picture, 800x300,
    // still gives 640x400.
    struct NewWindow {
        int areaWidth, areaHeight;
        Scaling scaling;
        int width, height;
    } windows[] = {
        {1366, 768, Scaling::fit, 1126, 704},  {1920, 1050, Scaling::fit, 1578, 986},
        {800, 300, Scaling::fit, 640, 400},    {1920, 1050, Scaling::wholeMultiples, 1280, 800},
        {1366, 768, Scaling::wholeMultiples, 640, 400},
    };
    for (const NewWindow& w : windows) {
        sdl::WindowSize size = sdl::windowSizeFor(w.areaWidth, w.areaHeight, w.scaling);
        EXPECT_EQ(size.width, w.width) << w.areaWidth << "x" << w.areaHeight;
        EXPECT_EQ(size.height, w.height) << w.areaWidth << "x" << w.areaHeight;
    }
}

TEST(WindowInput, PointerSnapsToTheCellInTheTextModeSpace) {
    sdl::Placement doubled{10, 50, 1280, 800};  // a 1300x900 window
    struct Case {
        // The answer is in a space of 640 by 200, where a cell is 8 by 8, while on the picture it
        // is 8 by 16. At twice the size, window y 81 is 31 below the top and still row 0; 82 is 32
        // below and gives row 1, so y is 8.
        int windowX, windowY, x, y;
    } cases[] = {
        {10, 50, 0, 0},          {25, 81, 0, 0},          {26, 82, 8, 8},      // 2x: cells of 16x32
        {10 + 552 * 2 + 15, 50 + 12 * 32 + 31, 552, 96},                        // QUIT, row 13, column 70
        {1289, 849, 632, 192},   {5000, 5000, 632, 192},  {0, 0, 0, 0},        // off the picture: its edge
    };
    for (const Case& c : cases) {
        sdl::PointerPixel at = sdl::pointerPixelAt(doubled, c.windowX, c.windowY);
        EXPECT_EQ(at.x, c.x) << c.windowX << "," << c.windowY;
        EXPECT_EQ(at.y, c.y) << c.windowX << "," << c.windowY;
    }
    // The window numbers the middle button 2 and the right one 3, while the game's indexes put
    // right before middle. Buttons beyond these three give -1.
    EXPECT_EQ(sdl::buttonIndex(1), 0);
    EXPECT_EQ(sdl::buttonIndex(3), 1);
    EXPECT_EQ(sdl::buttonIndex(2), 2);
    EXPECT_EQ(sdl::buttonIndex(4), -1);
}

TEST(WindowInput, KeysGiveTheEditorsCodes) {
    // Usages are USB keyboard codes. Keys without a character give two bytes, a zero and a scan
    // code, so the expected strings need an explicit length or they would end at the zero. With
    // Control a letter gives its place in the alphabet: 4 gives 1, 29 gives 26.
    struct Case {
        int usage;
        bool control;
        std::string keystroke;
    } cases[] = {
        {40, false, "\r"},   {88, false, "\r"},  {42, false, "\b"}, {41, false, "\x1b"},
        {43, false, "\t"},   {82, false, std::string("\0H", 2)},    {80, false, std::string("\0K", 2)},
        {58, false, std::string("\0;", 2)},      {69, false, std::string("\0\x86", 2)},
        {4, true, "\x01"},   {29, true, "\x1a"}, {4, false, ""},    {225, false, ""},  // a, Shift: text or none
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::keystrokeOfKey(c.usage, c.control), c.keystroke) << c.usage;
    // 68 is F11, which works alone; 40 is Enter, which needs the second argument, the Alt key, to
    // be true.
    EXPECT_TRUE(sdl::isFullScreenKey(68, false));
    EXPECT_TRUE(sdl::isFullScreenKey(40, true));
    EXPECT_FALSE(sdl::isFullScreenKey(40, false));
}

TEST(WindowInput, TextGivesOneByteEach) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(sdl::keystrokesOfText("Az {"), (Keys{"A", "z", " ", "{"}));
    EXPECT_EQ(sdl::keystrokesOfText("\xC3\xA9"), (Keys{"\x82"}));                      // é: code page 437's 130
    // A character outside code page 437 still yields one keystroke, two zero bytes, instead of
    // vanishing; a sequence that ends too early is answered in the same way.
    EXPECT_EQ(sdl::keystrokesOfText("\xE2\x82\xAC"), (Keys{std::string("\0\0", 2)}));  // € has no code
    EXPECT_EQ(sdl::keystrokesOfText("\xE2\x82"), (Keys{std::string("\0\0", 2)}));      // cut short
}

}  // namespace
