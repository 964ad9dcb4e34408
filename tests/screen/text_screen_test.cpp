// The text screen: attributes, printing, the formatted printers, read-back and image files.
#include <gtest/gtest.h>

#include <string>

#include "screen/text_screen.h"
#include "support/game_run.h"

namespace {

std::string header(unsigned offset, unsigned length) {
    return std::string{'\xFD', '\x00', '\xB8', static_cast<char>(offset & 0xFF), static_cast<char>(offset >> 8),
                       static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
}

TEST(Attributes, ForegroundBackgroundAndBlink) {
    screen = TextScreen{};
    const struct {
        int fg, bg, attribute;
    } cases[] = {{10, 1, 26}, {7, 1, 23}, {20, 7, 244}, {13, 6, 109}, {15, 0, 15}, {27, 1, 155}};
    for (const auto& c : cases) {
        setColors(c.fg, c.bg);
        moveCursor(5, 5);
        printText("x");
        EXPECT_EQ(readAttr(5, 5), c.attribute) << c.fg << " on " << c.bg;
    }
    setColors(28, 1);
    setColors(kKeep, 4);
    EXPECT_EQ(screen.attribute, makeAttribute(28, 4));
}

TEST(PrintFormats, NumbersAndFields) {
    const struct {
        const char* format;
        int value;
        const char* text;
    } numbers[] = {
        {"##", 0, " 0"},         {"##", 50, "50"},          {"###", 7, "  7"},       {"####,", 1234, "1,234"},
        {"####,", 100, "  100"}, {"####,", 12345, "%12,345"}, {"####,", 980, "  980"}, {"####,", 0, "    0"},
        {"##", -5, "-5"},        {"###", -12, "-12"},       {"##", 123, "%123"},     {"####", 675, " 675"},
        {"####,", -1234, "%-1,234"}, {"####,", 32767, "%32,767"},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(formatUsing(n.format, static_cast<int16_t>(n.value)), n.text) << n.format << " " << n.value;
    }
    const std::string nameField = "\\                 \\";
    EXPECT_EQ(formatUsing(nameField, std::string_view("John Doe")), "John Doe           ");
    EXPECT_EQ(formatUsing(nameField, std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXY")), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(formatNumber(3), " 3 ");
    EXPECT_EQ(formatNumber(0), " 0 ");
    EXPECT_EQ(formatNumber(-4), "-4 ");
}

TEST(Printing, CursorLineEndAndClear) {
    screen = TextScreen{};
    setColors(15, 1);
    moveCursor(16, 39);
    printText("abc", true);
    EXPECT_EQ(screen.cursorRow, 17);
    EXPECT_EQ(screen.cursorColumn, 1);
    EXPECT_EQ(readChar(16, 41), 'c');
    EXPECT_EQ(readChar(16, 42), ' ');  // a stored 0 reads as a blank
    moveCursor(25, 1);
    printText("status");
    setColors(7, 0);
    clearScreen();
    EXPECT_EQ(readChar(16, 39), ' ');
    EXPECT_EQ(readAttr(24, 80), 7);
    EXPECT_EQ(readChar(25, 1), 's');  // row 25 is outside the cleared area
    EXPECT_EQ(screen.cursorRow, 1);
    EXPECT_EQ(screen.cursorColumn, 1);
}

class ImageFiles : public testing::Test {
protected:
    vortest::GameDirectory dir;
};

TEST_F(ImageFiles, SaveThenLoadRestoresAllVideoMemory) {
    screen = TextScreen{};
    for (int i = 0; i < kVideoBytes; ++i) screen.video[i] = static_cast<uint8_t>(i * 7 + 3);
    TextScreen saved = screen;
    ASSERT_EQ(saveScreenImage("SHOT.IMG"), ImageResult::ok);
    std::string bytes = dir.read("SHOT.IMG");
    ASSERT_EQ(bytes.size(), 16391u);
    EXPECT_EQ(bytes.substr(0, 7), header(0, 16384));
    screen = TextScreen{};
    ASSERT_EQ(loadScreenImage("SHOT.IMG"), ImageResult::ok);
    EXPECT_EQ(std::string(screen.video, screen.video + kVideoBytes),
              std::string(saved.video, saved.video + kVideoBytes));
}

TEST_F(ImageFiles, LoadsOnlyWhatTheHeaderNames) {
    screen = TextScreen{};
    screen.video[4000] = 0x55;
    dir.write("PART.IMG", header(0, 4000) + std::string(4000, 'A'));
    ASSERT_EQ(loadScreenImage("PART.IMG"), ImageResult::ok);
    EXPECT_EQ(readChar(25, 80), 'A');
    EXPECT_EQ(screen.video[4000], 0x55);
    dir.write("MID.IMG", header(160, 2) + "Zq");
    ASSERT_EQ(loadScreenImage("MID.IMG"), ImageResult::ok);
    EXPECT_EQ(readChar(2, 1), 'Z');
}

TEST_F(ImageFiles, MalformedFilesChangeNothing) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"past the end of video memory", header(16000, 1000) + std::string(1000, 'X')},
        {"offset alone past the end", header(16384, 1) + "X"},
        {"fewer bytes than the header says", header(0, 4000) + std::string(3999, 'X')},
        {"shorter than a header", std::string("\xFD\x00\xB8", 3)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        screen = TextScreen{};
        dir.write("BAD.IMG", c.bytes);
        EXPECT_EQ(loadScreenImage("BAD.IMG"), ImageResult::failed) << c.what;
        EXPECT_EQ(std::string(screen.video, screen.video + kVideoBytes), std::string(kVideoBytes, '\0')) << c.what;
    }
    EXPECT_EQ(loadScreenImage("NONE.IMG"), ImageResult::notFound);
}

}  // namespace
