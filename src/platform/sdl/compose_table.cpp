// The ASCII compose table handed to Xlib in a memory file (no file is written anywhere).
#include "platform/sdl/compose_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace sdlwindow {

extern const char kAsciiCompose[];  // generated at build time (tools/compose)

namespace {

bool playerChoseATable() {
    const char* named = std::getenv("XCOMPOSEFILE");
    const char* home = std::getenv("HOME");
    return (named && *named) || (home && *home && access((std::string(home) + "/.XCompose").c_str(), F_OK) == 0);
}

}  // namespace

void useAsciiComposeTable() {
    if (playerChoseATable()) return;
    int table = memfd_create("vor-compose", MFD_CLOEXEC);
    if (table < 0) return;
    size_t length = std::strlen(kAsciiCompose);
    if (write(table, kAsciiCompose, length) != static_cast<ssize_t>(length)) {
        close(table);
        return;
    }
    // Left open for the program's life: Xlib reads it by name whenever it opens an input method.
    setenv("XCOMPOSEFILE", ("/proc/self/fd/" + std::to_string(table)).c_str(), 1);
}

}  // namespace sdlwindow
