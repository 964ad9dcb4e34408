// Colours on the terminal: the mode the environment allows, and the SGR sequences of a pen change.
#include "platform/terminal/colour.h"

#include <cstring>

#include "platform/palette.h"

namespace terminal {
namespace {

// Text-mode colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void appendRgb(std::string& out, int selector, int colour) {
    uint32_t rgb = palette::kRgb[colour & 15];
    out += std::to_string(selector);
    out += ";2;";
    out += std::to_string(rgb >> 16);
    out += ';';
    out += std::to_string((rgb >> 8) & 0xFF);
    out += ';';
    out += std::to_string(rgb & 0xFF);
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
