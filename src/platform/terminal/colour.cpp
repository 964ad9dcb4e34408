// Colours on the terminal: the mode the environment allows, and the SGR sequences of a pen change.
#include "platform/terminal/colour.h"

#include <cstring>

namespace terminal {
namespace {

// Text-mode colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
    int red, green, blue;
};
constexpr Rgb kVgaPalette[16] = {
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
};

void appendRgb(std::string& out, int selector, int colour) {
    const Rgb& rgb = kVgaPalette[colour & 15];
    out += std::to_string(selector);
    out += ";2;";
    out += std::to_string(rgb.red);
    out += ';';
    out += std::to_string(rgb.green);
    out += ';';
    out += std::to_string(rgb.blue);
}

void appendForeground(std::string& out, ColourMode mode, int colour) {
    if (mode == ColourMode::trueColour) return appendRgb(out, 38, colour);
    out += std::to_string(colour < 8 ? 30 + kAnsiOf[colour] : 90 + kAnsiOf[(colour - 8) & 7]);
}

void appendBackground(std::string& out, ColourMode mode, int colour) {
    if (mode == ColourMode::trueColour) return appendRgb(out, 48, colour);
    out += std::to_string(40 + kAnsiOf[colour & 7]);
}

}  // namespace

ColourMode colourModeFrom(const char* colorterm) {
    if (colorterm == nullptr) return ColourMode::sixteen;
    if (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0) {
        return ColourMode::trueColour;
    }
    return ColourMode::sixteen;
}

void appendPenChange(std::string& out, ColourMode mode, int penForeground, int penBackground, int foreground,
                     int background) {
    bool newForeground = penForeground != foreground, newBackground = penBackground != background;
    if (!newForeground && !newBackground) return;
    out += "\x1b[";
    if (newForeground) appendForeground(out, mode, foreground);
    if (newForeground && newBackground) out += ';';
    if (newBackground) appendBackground(out, mode, background);
    out += 'm';
}

}  // namespace terminal
