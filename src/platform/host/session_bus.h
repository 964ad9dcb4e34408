// The desktop's session bus, where a library would start one of its own.
#pragma once

namespace host {

// Where no session bus runs (no address given, none at $XDG_RUNTIME_DIR/bus), the libraries are told
// there is none, so that SDL's first initialisation does not start one: D-Bus's X11 autolaunch runs
// dbus-launch, which leaves a bus daemon running for the display, while the window waits ~10 ms for
// it. Where a bus runs, nothing changes. On the game thread, before any other thread starts.
void noSessionBusToStart();

}  // namespace host
