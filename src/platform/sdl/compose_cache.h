// Xlib's compose table (the dead keys and the Compose key of the name field) kept in a cache.
#pragma once

namespace sdlwindow {

// Points Xlib at a cache of the compose table of its own making, in $XDG_CACHE_HOME/vor (else
// ~/.cache/vor), so that a start maps the table instead of parsing the locale's Compose file (half a
// megabyte of text: ~10 ms and ~150 KB of the window's start). Xlib writes the cache at the first
// start, again when it is a day old or the Compose file is newer, and keeps none for root. A cache
// the player named (XCOMPOSECACHE) stays theirs. Before SDL opens the display.
void useComposeCache();

}  // namespace sdlwindow
