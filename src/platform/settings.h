// The player's settings in SETTINGS.CFG: named switches, each off until the player turns it on.
// Read once at start, changed by the game or a front end, written back whole (atomically).
// Called from the game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file_system.h"

namespace settings {

// A setting: its name in SETTINGS.CFG and the comment line written above it when it is first written.
struct Setting {
    const char* name;
    const char* about;
};

// The settings, one line each. A new one needs only a line here; its default is off.
inline constexpr Setting kPreview{"preview", "P on the board: an empty box shows what the dice would score there"};
inline constexpr Setting kWholeMultiples{"whole-multiples",
                                         "F10 in the window and the page: the picture by whole multiples, pixels square"};
inline constexpr Setting kQuickDice{"quick-dice", "F on the board: a throw of the dice takes at most half a second"};
inline constexpr Setting kScreenReader{"screen-reader",
                                       "vor: the terminal's cursor shown where a screen reader should read (--screen-reader)"};

inline constexpr const char* kFileName = "SETTINGS.CFG";

// The most SETTINGS.CFG may hold: a larger file is not read, and no write makes it larger.
inline constexpr size_t kMaxFileBytes = 16 * 1024;

// Reads SETTINGS.CFG from the working directory. A missing, unreadable or damaged file, and any line
// that is not "name on" or "name off", leave the settings it does not name off. A UTF-8 byte-order
// mark before the first line is no part of it.
void readSettings();

bool isOn(const Setting& setting);
void setOn(const Setting& setting, bool on);

// Whether a change was kept in SETTINGS.CFG for the next start; it holds for this run either way.
enum class Kept {
    yes,
    notWritten,  // the file could not be written
    notRead,     // the file there could not be read (too large, not a file, not readable): left as it is
    tooLarge,    // the file would grow larger than the reader takes
};
// Sets the setting and writes the file.
Kept change(const Setting& setting, bool on);
// Turns the setting over and writes the file; gives the new state.
bool toggle(const Setting& setting);
// F10 in the window and the page: the other of whole multiples and the fitted picture (`wholeNow`:
// what is shown now), kept for the next start as whole-multiples; gives whether it is whole multiples.
bool switchWholeMultiples(bool wholeNow);

// Writes SETTINGS.CFG: the lines read (comments, unknown names and damaged lines kept as they were),
// each setting changed since in the place of its line, new ones at the end under their comment.
// Fails, writing nothing, when the file there could not be read, or when the text would be larger
// than kMaxFileBytes.
FileStatus writeSettings();

// The file's text for the settings as they are now (what writeSettings writes, when it is not too
// large).
std::string settingsText();

// Every setting off and nothing read: the state before readSettings (tests, and a new run).
void resetSettings();

}  // namespace settings
