// The message panel (to be built); the greeting is here already.
#include "screen/messages.h"

#include "game/game_state.h"
#include "screen/text_screen.h"

void showMessage(int number) {
    if (number != 0) return;
    setColors(15, 1);
    moveCursor(16, 39);
    printText("Hello, " + game.playerName + ".", true);
    moveCursor(17, 39);
    printText("Will the dice fall your way today?      ", true);
    moveCursor(18, 39);
    printText("Roll them and let's find out.           ", true);
}
void showCommentary() {}
