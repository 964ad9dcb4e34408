// The scripted platform for tests: input from a script, a virtual clock that passes through
// every wait at once, chosen random values and the display's last frame kept for inspection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/spoken_screen.h"

namespace scripted {

// Thrown by endProcess, and by a wait once the script has run out (status kScriptEnded).
struct Exit {
    int status;
    std::string lastLine;
};
constexpr int kScriptEnded = -1000;
// How long the game may wait with nothing left in the script before the run ends.
constexpr double kIdleEnd = 30.0;

// Back to an empty script: clock at 0, a 3-button mouse and a keyboard, no chosen randoms, nothing shown.
void reset();
void setMouseButtons(int buttons);   // 0: no pointer device
void setKeyboard(bool present);      // false: no terminal to read keys from
void setFilesArriving(bool arriving);  // every file the game misses is on its way (as the page brings them)
void setClock(double secondsSinceMidnight, int year, int month, int day);

// Script steps; each happens `after` virtual seconds after the step before it, or with `kSameRead`
// in the same read of the input as the step before it (a key and a motion in one read of a terminal),
// taken in as far as one wait takes input in (platform/input_order.h).
constexpr double kSameRead = -1;
void move(int row, int column, double after = 0);
void press(int row, int column, int button = 0, double after = 0);
void release(int button = 0, double after = 0);
void click(int row, int column, int button = 0, double after = 0);  // press, then release
void tap(int row, int column, double after = 0);                     // the same by a finger
void key(const std::string& bytes, double after = 0);               // one keystroke
void type(const std::string& text, double after = 0);               // one keystroke a byte
void hangUp(double after = 0);                                       // the terminal goes away
void leave(double after = 0);    // the player leaves the display (a page hidden), until the next press or key
// A script in text form, one step a line: "click R C [button]", "press R C [button]",
// "release [button]", "move R C", "tap R C", "key enter|backspace|esc|space|up|down|left|right|pgup|pgdn|home|end|f1|TEXT",
// "type TEXT", "hangup", "leave", "wait S", "dice F F ...", "buttons N", "keyboard 0|1"; "#" starts a
// comment. False on a line it cannot read.
bool loadScript(const std::string& text, std::string* error = nullptr);

// The random source: values handed out in order, then the programs' own source (platform/host),
// as randomSeed seeded it.
void queueRandom(double value);
// Each face is what one thrown die ends on: four animation values, then the face itself.
void queueDieFaces(const std::vector<int>& faces);

double now();                          // the virtual clock, seconds since the run began
int stepsTaken();                      // the script's steps taken so far (a click is two: press, release)
bool pointerVisible();
int refreshCount();                    // how often the display was refreshed
const uint8_t* shownVideo();           // video memory as the display last showed it
const uint8_t* shownPicture();         // the visible page as the display last drew it: the overlay over it
bool scriptDone();                     // every step has been taken
struct TextField {
    int row = 0, column = 0, width = 0;
};
const TextField& textField();           // the field the player types into now (width 0: none)
// Called with video memory at every refresh of the display, until the next reset.
void watchRefreshes(std::function<void(const uint8_t* video)> watcher);

// Tone device of the scripted platform (scripted_tone_seam.cpp).
struct Tone {
    double start;    // virtual seconds
    int frequency;   // 0 for a silence
    int steps;       // length in device steps
};
const std::vector<Tone>& tones();
void toneAdvanceTo(double time);        // plays the queue up to `time`; called by every wait
double toneNextEnd();                   // when the entry now playing ends, or a negative value
void resetTones();

// What the game told a screen reader (scripted_speech_seam.cpp), in order; emptied by reset.
const std::vector<platform::SpokenScreen>& spokenScreens();
void resetSpoken();

}  // namespace scripted
