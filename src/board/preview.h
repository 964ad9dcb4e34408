// The preview: with the setting on, the empty box under the pointer shows what the dice would
// score there, over the picture and never in video memory.
#pragma once

#include "board/key_table.h"

// Shows the preview of the box under the pointer, or takes it away: it is shown only at the
// board's wait, after a throw of this turn, on an empty box.
void updatePreview(KeyPlace place);
void clearPreview();
