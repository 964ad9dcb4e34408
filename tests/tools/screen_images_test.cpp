// The shipped screen images: the cells the game draws over or reads back, checked in the built files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/cp437.h"

namespace {

const std::string kDataDir = VOR_DATA_DIR;

std::string readImage(const std::string& name) {
    std::ifstream in(kDataDir + "/" + name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct Image {
    std::string bytes;
    int code(int row, int column) const { return static_cast<unsigned char>(bytes[cellAt(row, column)]); }
    int attribute(int row, int column) const {
        return static_cast<unsigned char>(bytes[cellAt(row, column) + 1]);
    }
    static size_t cellAt(int row, int column) { return 7 + ((row - 1) * 80 + (column - 1)) * 2; }
};

Image load(const std::string& name) {
    Image image{readImage(name)};
    EXPECT_EQ(image.bytes.size(), 16391u) << name;
    if (image.bytes.size() != 16391u) image.bytes.resize(16391, '\0');
    return image;
}

// A text in code page 437 at (row, column), every cell in one attribute.
struct Text {
    int row, column;
    const char* utf8;
    int attribute;
};

void expectTexts(const char* name, const std::vector<Text>& texts) {
    Image image = load(name);
    for (const Text& text : texts) {
        std::string bytes = cp437(text.utf8);
        for (size_t i = 0; i < bytes.size(); ++i) {
            int column = text.column + static_cast<int>(i);
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(text.row) + "," + std::to_string(column));
            EXPECT_EQ(image.code(text.row, column), static_cast<unsigned char>(bytes[i]));
            EXPECT_EQ(image.attribute(text.row, column), text.attribute);
        }
    }
}

// Cells that must lie on one background (the game writes there in its own colours).
struct Band {
    int row, first, last, background;
};

void expectBands(const char* name, const std::vector<Band>& bands) {
    Image image = load(name);
    for (const Band& band : bands) {
        for (int column = band.first; column <= band.last; ++column) {
            EXPECT_EQ((image.attribute(band.row, column) >> 4) & 7, band.background)
                << name << " at " << band.row << "," << column;
        }
    }
}

constexpr int kRaisedLight = 0x19, kRaisedDark = 0x10, kRaisedLabel = 0x17;

// A main button (10 x 3) with its edges in `light` (top-left) and `dark` (bottom-right).
std::vector<Text> mainButton(int y, int x, const char* label, int light, int dark, int labelAttribute) {
    return {{y, x, "┌────────", light},     {y, x + 9, "┐", dark},          {y + 1, x, "│", light},
            {y + 1, x + 9, "│", dark},       {y + 2, x, "└", light},         {y + 2, x + 1, "────────┘", dark},
            {y + 1, x + 2, label, labelAttribute}};
}

std::vector<Text> smallButton(int p, const char* label) {
    return {{23, p, "┌──────────", kRaisedLight}, {23, p + 11, "┐", kRaisedDark}, {24, p, "│", kRaisedLight},
            {24, p + 11, "│", kRaisedDark},       {25, p, "└", kRaisedLight},     {25, p + 1, "──────────┘", kRaisedDark},
            {24, p + 3, label, kRaisedLabel}};
}

void append(std::vector<Text>& to, const std::vector<Text>& more) { to.insert(to.end(), more.begin(), more.end()); }

const int kBoxColumns[] = {22, 27, 32};

TEST(ShippedImages, HeaderAndHiddenMemory) {
    const char* names[] = {"SETUP.IMG", "MAIN.IMG", "MASTERS.IMG", "HELP.PG1", "HELP.PG2", "HELP.PG3",
                           "HELP.PG4",  "HELP.PG5", "HELP.PG6",    "HELP.PG7", "HELP.PG8", "HELP.PG9"};
    for (const char* name : names) {
        Image image = load(name);
        EXPECT_EQ(image.bytes.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7)) << name;
        EXPECT_EQ(image.bytes.find_first_not_of('\0', 7 + 4000), std::string::npos) << name << ": hidden bytes";
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) {
                EXPECT_NE(image.code(row, column), 0) << name << " at " << row << "," << column << ": code 0";
            }
        }
    }
}

TEST(MainImage, EmptyCardAsTheTallyDrawsIt) {
    std::vector<Text> boxes;
    for (int x : kBoxColumns) {
        for (int row : {3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 20}) boxes.push_back({row, x, "__", 0x70});
    }
    expectTexts("MAIN.IMG", boxes);
    std::vector<Band> grey;
    for (int x : kBoxColumns) {
        for (int row : {9, 11, 21, 22}) grey.push_back({row, x - 1, x + 1, 7});
        grey.push_back({10, x, x + 1, 7});
        grey.push_back({23, x - 2, x + 1, 7});
    }
    expectBands("MAIN.IMG", grey);
    Image image = load("MAIN.IMG");
    for (const Band& band : grey) {
        for (int column = band.first; column <= band.last; ++column)
            EXPECT_EQ(image.code(band.row, column), ' ') << "sum cell " << band.row << "," << column;
    }
}

TEST(MainImage, ButtonsSwitchAndOops) {
    std::vector<Text> cells;
    append(cells, mainButton(12, 39, " ROLL", kRaisedLight, kRaisedDark, kRaisedLabel));
    append(cells, mainButton(12, 49, "SCORES", kRaisedLight, kRaisedDark, kRaisedLabel));
    append(cells, mainButton(12, 69, "\x13 QUIT", kRaisedLight, kRaisedDark, kRaisedLabel));
    append(cells, mainButton(21, 39, "+ YES", kRaisedLight, kRaisedDark, kRaisedLabel));
    append(cells, mainButton(21, 49, " - NO", kRaisedLight, kRaisedDark, kRaisedLabel));
    append(cells, mainButton(21, 69, "? HELP", kRaisedLight, kRaisedDark, kRaisedLabel));
    // The sound starts on: the switch pressed in, its label light green on blue (attribute 26).
    append(cells, mainButton(12, 59, "\x0e DICE", kRaisedDark, kRaisedLight, 26));
    // OOPS is disabled until the first scoring: pressed in, its label dark grey.
    append(cells, mainButton(21, 59, "! OOPS", kRaisedDark, kRaisedLight, 0x18));
    expectTexts("MAIN.IMG", cells);
}

TEST(MainImage, PanelFiguresAndNameField) {
    expectBands("MAIN.IMG", {{16, 39, 78, 1},
                             {17, 39, 78, 1},
                             {18, 39, 78, 1},
                             {20, 39, 77, 1},
                             {24, 54, 58, 1},
                             {24, 74, 78, 1},
                             {4, 49, 67, 7}});
    // The greeting leaves the rest of its first line as the image shows it: blank on blue.
    Image image = load("MAIN.IMG");
    for (int row : {16, 17, 18, 20}) {
        for (int column = 39; column <= 77; ++column) EXPECT_EQ(image.code(row, column), ' ') << row << "," << column;
    }
}

TEST(SetupImage, FieldsAndOkButton) {
    expectBands("SETUP.IMG", {{2, 4, 4, 7}, {2, 20, 32, 7}, {3, 4, 4, 7}, {3, 19, 27, 7}, {2, 61, 63, 7}, {5, 44, 62, 7}});
    expectTexts("SETUP.IMG", {{4, 66, "┌────", 0x7F},
                              {5, 66, "│", 0x7F},
                              {6, 66, "└", 0x7F},
                              {5, 68, "OK", 0x78},
                              {4, 71, "┐", 0x70},
                              {5, 71, "│", 0x70},
                              {6, 67, "────┘", 0x70}});
}

TEST(MastersImage, GreyUnderEveryEntry) {
    std::vector<Band> bands;
    for (int entry = 0; entry < 5; ++entry) {
        int row = 6 + 4 * entry, name = 10 + 6 * entry;
        bands.push_back({row, name, name + 18, 7});
        bands.push_back({row, name + 21, name + 25, 7});
        bands.push_back({row, name + 28, name + 37, 7});
    }
    expectBands("MASTERS.IMG", bands);
}

TEST(HelpPages, RaisedButtonsAndPageNumber) {
    for (int page = 1; page <= 9; ++page) {
        std::string name = "HELP.PG" + std::to_string(page);
        std::vector<Text> cells;
        append(cells, smallButton(23, "« Prev"));
        append(cells, smallButton(35, "! Quit"));
        append(cells, smallButton(47, "Next »"));
        expectTexts(name.c_str(), cells);
        std::vector<Band> insides;
        for (int p : {23, 35, 47}) insides.push_back({24, p + 1, p + 10, 1});
        expectBands(name.c_str(), insides);
        Image image = load(name);
        std::string visible;
        for (int row = 1; row <= 25; ++row) {
            for (int column = 1; column <= 80; ++column) visible.push_back(static_cast<char>(image.code(row, column)));
        }
        EXPECT_NE(visible.find("Page " + std::to_string(page) + " of 9"), std::string::npos) << name;
    }
}

}  // namespace
