// Colours: the mode from COLORTERM, and the SGR sequences of both modes.
#include <gtest/gtest.h>

#include "platform/terminal/colour.h"

namespace {

using terminal::ColourMode;

std::string pen(ColourMode mode, int penForeground, int penBackground, int foreground, int background) {
    std::string out;
    terminal::appendPenChange(out, mode, penForeground, penBackground, foreground, background);
    return out;
}

TEST(ColourMode, TrueColourOnlyWhenTheEnvironmentSaysSo) {
    struct Case {
        const char* colorterm;
        ColourMode mode;
    };
    const Case cases[] = {{"truecolor", ColourMode::trueColour}, {"24bit", ColourMode::trueColour},
                          {nullptr, ColourMode::sixteen},         {"", ColourMode::sixteen},
                          {"yes", ColourMode::sixteen},           {"256color", ColourMode::sixteen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorterm ? c.colorterm : "(unset)");
        EXPECT_EQ(terminal::colourModeFrom(c.colorterm), c.mode);
    }
}

TEST(SixteenColours, EveryForegroundAndBackground) {
    const int foregrounds[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(pen(ColourMode::sixteen, -1, 0, colour, 0), "\x1b[" + std::to_string(foregrounds[colour]) + "m");
        if (colour < 8) {
            EXPECT_EQ(pen(ColourMode::sixteen, 7, -1, 7, colour),
                      "\x1b[" + std::to_string(foregrounds[colour] + 10) + "m");
        }
    }
}

TEST(SixteenColours, OnlyTheChangedHalfOfThePen) {
    EXPECT_EQ(pen(ColourMode::sixteen, -1, -1, 14, 1), "\x1b[93;44m");
    EXPECT_EQ(pen(ColourMode::sixteen, 14, 1, 14, 1), "");
    EXPECT_EQ(pen(ColourMode::sixteen, 14, 1, 15, 1), "\x1b[97m");
    EXPECT_EQ(pen(ColourMode::sixteen, 14, 1, 14, 4), "\x1b[41m");
}

TEST(TrueColour, TheVgaPalette) {
    EXPECT_EQ(pen(ColourMode::trueColour, -1, -1, 6, 1), "\x1b[38;2;170;85;0;48;2;0;0;170m");
    EXPECT_EQ(pen(ColourMode::trueColour, 6, 1, 14, 1), "\x1b[38;2;255;255;85m");
    EXPECT_EQ(pen(ColourMode::trueColour, 6, 1, 6, 7), "\x1b[48;2;170;170;170m");
    EXPECT_EQ(pen(ColourMode::trueColour, 0, 0, 8, 0), "\x1b[38;2;85;85;85m");
}

}  // namespace
