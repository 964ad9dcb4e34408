// The compose table the window's input method reads: the dead keys and Compose key of the name field.
#pragma once

namespace sdlwindow {

// Unless the player chose a compose table (XCOMPOSEFILE, ~/.XCompose), Xlib is given the sequences
// of its own table that type printable ASCII (a dead key's character: on a US-international keyboard
// the apostrophe is dead_acute, then space), the only characters the name field can hold. The
// locale's table (some 5700 sequences, most typing letters of other alphabets) cost the window ~0.5 MB
// and ~5 ms at every start. Before SDL opens the display.
void useAsciiComposeTable();

}  // namespace sdlwindow
