// Libraries' lines on standard error kept off the player's terminal, the program's own kept visible.
#pragma once

namespace host {

// The libraries' lines (a display library probing for a server, ALSA without a sound card) go to
// /dev/null from here on: when standard error is a terminal, or whatever it is with `wherever` (the
// window program, whose standard error is no place for them); otherwise a log or a pipe keeps them.
void quietLibraries(bool wherever = false);
// Standard error back where it pointed, before the program prints a line of its own. Only dup2 and
// close: async-signal-safe, so a fatal signal's handler may call it.
void restoreStderr();

}  // namespace host
