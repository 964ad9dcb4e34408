// The fixed control sequences of the terminal program and the texts it shows outside the game screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/terminal/glyph_encoding.h"

namespace terminal {

// Taking the terminal over.
inline constexpr char kTakeOver[] =
    "\x1b[?1049h"  // alternate screen
    "\x1b[?25l"    // cursor hidden
    "\x1b[?1000h"  // mouse: presses and releases
    "\x1b[?1003h"  // mouse: all motion
    "\x1b[?1006h"  // mouse: SGR reports
    "\x1b[0m"      // plain pen
    "\x1b[2J";     // empty page

// Handing it back; written from a signal handler too, so a plain array.
inline constexpr char kHandBack[] =
    "\x1b[0m"       // plain pen
    "\x1b[?1006l"   // mouse: SGR reports off
    "\x1b[?1003l"   // mouse: motion off
    "\x1b[?1000l"   // mouse: presses and releases off
    "\x1b[?25h"     // cursor shown
    "\x1b[?1049l";  // main screen

// Asks the terminal to grow to 80 columns and 25 rows.
inline constexpr char kGrowRequest[] = "\x1b[8;25;80t";
// Asks whether the terminal knows mouse reporting (DECRQM of mode 1000).
inline constexpr char kMouseQuery[] = "\x1b[?1000$p";

// A character of two UTF-8 bytes written out of sight on row 2, the question where the cursor went
// (a terminal that decodes UTF-8 answers column 2), and the character erased again, all in one
// write: the terminal answers as it reads the question, and its text is the same again once it has
// read the whole, so that a screen reader that speaks a terminal's new text has nothing to say.
inline constexpr char kUtf8Probe[] = "\x1b[2;1H\x1b[8;30;40m\xc3\xa9\x1b[6n\x1b[0m\x1b[2;1H\x1b[K";

// A fixed sequence without its terminating zero.
template <size_t N>
constexpr size_t lengthOf(const char (&)[N]) {
    return N - 1;
}
constexpr int kMouseMode = 1000;
// The answer to kMouseQuery: 0 (not recognised) and 4 (permanently off) say there is no mouse.
bool mouseModeUsable(int modeValue);

// The one line for a terminal the game cannot draw on (TERM unset, empty or "dumb"); empty when
// `term` names one it can.
std::string unfitTerminalLine(const char* term);

// The page shown while the terminal is smaller than the game screen.
std::string sizeNotice(int columns, int rows);

// Rows 1..25 of video memory as plain lines without colour, trailing blanks cut: UTF-8, or the
// single-byte set of a terminal that does not decode it, with plain stand-ins for what it lacks.
std::string plainRows(const uint8_t* video, Charset charset = Charset::utf8);

}  // namespace terminal
