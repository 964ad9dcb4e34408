// The one way the native programs end: standard output flushed, then _exit.
#pragma once

namespace host {

// Flushes the C streams and ends the process with `status` at once. Neither exit handlers nor
// static destructors run, so the threads still running (the audio device's, the keeper, the
// window's signal watcher) never meet an object torn down under them; whatever must be handed
// back (the terminal's modes, the window) is handed back before this is called.
[[noreturn]] void endNow(int status);

}  // namespace host
