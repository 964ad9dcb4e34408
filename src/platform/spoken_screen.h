// What a screen reader is told of the screen: the words of what has just happened, the score card
// as a table, the dice and buttons, the text of a side screen, and the cell where speech starts.
// The game sends it before each wait for the player once a front end or the player asked for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// One cell of the card's table: what it shows, and what a screen reader says of it alone.
struct SpokenCell {
    std::string text;   // "25", "empty", "" (a cell that holds nothing), or a heading
    std::string label;  // "Full House, column 2, 25"; empty for a heading or a blank cell
    bool operator==(const SpokenCell&) const = default;
};

// A die or a button: its name says its keys; activating it types `key`, which does what it does.
struct SpokenControl {
    std::string name;       // "ROLL (R or Space)"
    std::string shortcuts;  // as aria-keyshortcuts has them: "R Space"
    char key = 0;           // the key typed when the control is activated
    bool toggle = false;    // a die or the sound switch: pressed or not
    bool pressed = false;
    bool enabled = true;    // YES and NO only at a question, OOPS only when there is a scoring to take back
    bool operator==(const SpokenControl&) const = default;
};

struct SpokenScreen {
    std::string screen;  // "setup", "board", "help" or "masters"
    std::string news;    // what has just happened, in words; empty when nothing new
    std::string question;  // the question waiting for its answer, in words; empty when none
    // The board: the card (first row the headings, first column the rows' names), the cell under the
    // pointer (-1 when the pointer is on no box), the card's totals, the dice and the buttons.
    std::vector<std::vector<SpokenCell>> card;
    int activeRow = -1;
    int activeColumn = -1;
    std::string totals;
    std::vector<SpokenControl> controls;
    // A side screen's text and the setup screen's, a line each; a side screen's title ("Help, page 2
    // of 9", "The masters") and the keys that leave it or turn its pages.
    std::string text;
    std::string title;
    std::string keys;
    // The setup screen: the name field's label and the name as it stands.
    std::string nameLabel;
    std::string nameField;
    // Where speech starts on the screen (1-based), for a reader that follows the cursor; 0 when unchanged.
    int cursorRow = 0;
    int cursorColumn = 0;
    bool operator==(const SpokenScreen&) const = default;
};

// The front end shows `screen` to assistive technology: the page's mirror, the terminal's cursor.
void speak(const SpokenScreen& screen);
// The game tells a screen reader from now on: called before displayOpen when the player asked for
// it, so that the terminal keeps its picture out of the reader's speech from the first screen on.
void expectSpeech();
// The screen stands as the player is to find it: the game waits for the player next (or pauses on a
// message). With the screen-reader setting the terminal sends its picture only at such a wait, so that
// a reader of its new text hears the screen once, not the pictures drawn in between (the dice tumbling,
// a button held down, a title's sweep).
void screenStands();

}  // namespace platform
