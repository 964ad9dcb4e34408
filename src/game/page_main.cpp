// The browser's entry: a page has no command line, so the game starts at once, with the page's
// mirror for assistive technology always kept.
#include "board/screen_reader.h"
#include "game/main_loop.h"

int main() {
    enableScreenReader();
    startProgram();
}
