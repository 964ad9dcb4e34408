// The fixed control sequences of the terminal program and the texts it shows outside the game screen.
#include "platform/terminal/terminal_text.h"

#include "platform/terminal/cell_look.h"
#include "platform/utf8.h"
#include "platform/video_memory.h"

namespace terminal {

// Modes reported as set (1), reset (2) or permanently set (3) all pass; a reset one is enough
// because kTakeOver switches it on.
bool mouseModeUsable(int modeValue) { return modeValue != 0 && modeValue != 4; }

std::string unfitTerminalLine(const char* term) {
    // A std::string must not be built from a null pointer, so an unset TERM becomes empty and
    // shares the "not set" wording.
    std::string name = term ? term : "";
    if (!name.empty() && name != "dumb") return "";
    return "VOR needs a terminal that can address the cursor and show colour (TERM is " +
           (name.empty() ? std::string("not set") : "\"" + name + "\"") + ").";
}

std::string sizeNotice(int columns, int rows) {
    // The carriage returns are needed because raw mode turns output processing off: a bare newline
    // would not return to column 1.
    std::string notice = "\x1b[0m\x1b[2J\x1b[H";
    notice += "VOR needs a terminal of " + std::to_string(platform::kScreenColumns) + " x " +
              std::to_string(platform::kScreenRows) + ".\r\n";
    notice += "This one is ";
    notice += std::to_string(columns);
    notice += " x ";
    notice += std::to_string(rows);
    notice += ".\r\nPlease make it larger.";
    return notice;
}

std::string plainRows(const uint8_t* video, Charset charset) {
    const GlyphEncoding encoding = encodingFor(charset, nullptr, nullptr, nullptr);
    bool inGraphics = false;
    std::string text;
    constexpr int kColumns = platform::kScreenColumns;
    for (int row = 0; row < platform::kScreenRows; ++row) {
        // One past the last column to print. Blanks are judged by glyph, not by colour, so an
        // empty row shrinks to 0 and still gives its newline.
        int end = kColumns;
        while (end > 0 && glyphOf(video[2 * (row * kColumns + end - 1)]) == U' ') --end;
        for (int column = 0; column < end; ++column) {
            appendGlyph(text, glyphOf(video[2 * (row * kColumns + column)]), encoding, inGraphics);
        }
        text += '\n';
    }
    return text;
}

}  // namespace terminal
