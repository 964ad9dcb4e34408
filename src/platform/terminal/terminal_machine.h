// What the terminal program's two machine files share: the signal flags, the terminal's modes taken
// and handed back, the wake pipe, and the job control of Ctrl+Z.
#pragma once

#include <signal.h>
#include <termios.h>

#include <cstddef>

#include "platform/terminal/glyph_encoding.h"

namespace platform::terminalmachine {

// Set by the signal handlers; plain values only.
extern volatile sig_atomic_t taken;             // the terminal is in the game's modes
extern volatile sig_atomic_t resized;           // SIGWINCH, or a take-over after which all is drawn anew
extern volatile sig_atomic_t hangUpSignalled;   // SIGHUP, SIGTERM, SIGQUIT, or the terminal read its end
extern volatile sig_atomic_t quitSignalled;     // SIGINT: a click on QUIT
extern volatile sig_atomic_t suspendSignalled;  // SIGTSTP (Ctrl+Z): hand the terminal back and stop

// For the program: the pipe whose bytes wake the poll (the handlers write to it), the modes the terminal
// was found in (handed back by restoreTerminal, which a handler may call), and the handlers' own stack.
struct TerminalMachine {
    int wakePipe[2] = {-1, -1};
    int originalStatusFlags = -1;  // standard output's, before it was made non-blocking
    termios original{};
    char signalStack[64 * 1024] = {};
};
extern TerminalMachine machine;

void openWakePipe();
void drainWakePipe();
void installSignals();

// Takes the terminal from the modes it is in now: raw input, non-blocking output, standard error
// silenced, the game's screen modes on; false when standard input is no terminal.
bool takeTerminal();
// Async-signal-safe: hands the terminal back as it was found.
void restoreTerminal();
// A suspension asked for is carried out (the terminal handed back, the process stopped until
// SIGCONT, the terminal taken again); a SIGCONT after a stop from outside takes the terminal again.
// Either way `resized` is then set, so that the whole page is drawn anew. Continued in the
// background, the game stops again until it is in the foreground; a stop asked for meanwhile
// (the shell's kill sends SIGTERM and SIGCONT) leaves the terminal to the shell and ends the wait.
// True when the terminal was handed back or taken again: input that was waiting is gone.
bool answerJobControl();

// Whether a stop or a suspension is asked for, so that output still unwritten is given up.
bool outputGivenUp();
// The glyph encoding for `charset` with the line-drawing set that terminfo describes for TERM.
terminal::GlyphEncoding encodingOfTerminal(terminal::Charset charset);

// Writes to the terminal, giving up when a stop or a suspension is asked for while it cannot write.
void writeAll(const char* bytes, size_t length);

}  // namespace platform::terminalmachine
