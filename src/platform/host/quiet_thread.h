// Threads beside the game's that take no signal of the process, so that its handlers, and the flags
// they set, are the game thread's alone.
#pragma once

#include <thread>

namespace host {

// Starts `body` on a thread of its own with every signal blocked but those a fault raises on the
// thread itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT). The threads it starts inherit the mask.
std::thread startWithoutSignals(void (*body)());

}  // namespace host
