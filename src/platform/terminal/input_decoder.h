// Terminal input bytes into events: keys, SGR and X10 mouse reports, mode and cursor reports; a lone
// ESC by time; control sequences and strings of any length skipped to their end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terminal {

enum class EventKind { key, press, release, motion, modeReport, cursorReport };

struct InputEvent {
    EventKind kind = EventKind::key;
    std::string key;   // key: one byte, or "\0" and a PC scan code
    int button = 0;    // press, release: 0 left, 1 middle, 2 right, as the terminal numbers them
    int column = 1;    // mouse: the terminal's cell, 1-based
    int row = 1;
    int mode = 0;      // modeReport: the private mode asked about and the terminal's answer
    int modeValue = 0; // cursorReport: row in `row`, column in `column` (a row of 1 is the F3 key's form)
    bool operator==(const InputEvent&) const = default;
};

// An ESC alone for this long is the Escape key, not the start of a sequence.
constexpr double kLoneEscapeMs = 50.0;

// A control sequence that outgrew `pending`, or a string (OSC, DCS, APC, PM, SOS), is skipped byte by
// byte to its end; a pause this long in one also ends it, so a lost terminator cannot eat the keys.
constexpr double kSkipPauseMs = 500.0;

enum class Skip { none, sequence, string, stringEscape };

struct InputDecoder {
    std::string pending;     // the start of a sequence still missing its end
    // A control sequence broken off by another's ESC (a terminal's answer cut in two, another answer
    // between the pieces): the rest, when it comes next, completes it instead of becoming keys.
    std::string interrupted;
    double pendingSince = 0; // when its ESC arrived, in milliseconds
    Skip skip = Skip::none;  // what is being skipped
    double lastByte = 0;     // when the last byte arrived
};

// Decodes `bytes` that arrived at `nowMs`; a lone ESC that has waited long enough comes out first.
void decodeBytes(InputDecoder& decoder, std::string_view bytes, double nowMs, std::vector<InputEvent>& out);
// A lone ESC that has waited kLoneEscapeMs by `nowMs` becomes key 27.
void decodeTimeout(InputDecoder& decoder, double nowMs, std::vector<InputEvent>& out);
// When decodeTimeout should next be called, in milliseconds; negative when nothing waits.
double decoderDeadline(const InputDecoder& decoder);

}  // namespace terminal
