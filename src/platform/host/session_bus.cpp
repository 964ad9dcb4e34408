// The session bus's address, told to the libraries when none runs.
#include "platform/host/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace host {
namespace {

bool given(const char* value) { return value && *value; }

// The bus a systemd user session runs, which D-Bus finds without an address.
bool userBusRuns() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    return given(runtime) && stat((std::string(runtime) + "/bus").c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode);
}

}  // namespace

void noSessionBusToStart() {
    if (given(std::getenv("DBUS_SESSION_BUS_ADDRESS")) || userBusRuns()) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // an address of no transport: fails at once
}

}  // namespace host
