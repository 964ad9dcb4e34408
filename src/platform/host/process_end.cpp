// The one way the native programs end: standard output flushed, then _exit.
#include "platform/host/process_end.h"

#include <unistd.h>

#include <cstdio>

namespace host {

void endNow(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

}  // namespace host
