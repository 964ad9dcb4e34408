// Colours on the terminal: the mode the environment allows, and the SGR sequences of a pen change.
#pragma once

#include <string>

namespace terminal {

enum class ColourMode { sixteen, trueColour };

// 24-bit colour when COLORTERM says the terminal has it ("truecolor" or "24bit"); `colorterm` may be null.
ColourMode colourModeFrom(const char* colorterm);

// Appends the SGR sequence that changes the pen from (penForeground, penBackground) to (foreground,
// background); a pen colour of -1 is unknown. Nothing when the pen already has those colours.
void appendPenChange(std::string& out, ColourMode mode, int penForeground, int penBackground, int foreground,
                     int background);

}  // namespace terminal
