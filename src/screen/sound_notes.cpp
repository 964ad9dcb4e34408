// The music-string reader: the commands MF, MB, L, O, P, the notes A..G with "+" for sharp.
#include "screen/sound_notes.h"

#include <cmath>
#include <cstddef>

namespace {

// Octave 6, C to B.
constexpr int kTopOctave[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};
// The letters A..G as semitones above C.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

// A read position in the string that `take`, `number` and the command reader all move forward.
// `next` does not test for the end, so a caller must have seen `done()` give false; `take` and
// `number` test for themselves.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    bool done() const { return at >= text.size(); }
    char next() { return text[at++]; }
    bool take(char wanted) {
        if (done() || text[at] != wanted) return false;
        ++at;
        return true;
    }
    // The number that follows, or -1 when no digit follows.
    int number() {
        // Starting at -1 tells "no digits" from a written 0. The bound of 1000 ends the loop
        // before the value can overflow: "12345" gives 1234 and leaves the 5 to be read as a
        // command, which does nothing.
        int value = -1;
        while (!done() && text[at] >= '0' && text[at] <= '9' && value < 1000) {
            value = (value < 0 ? 0 : value * 10) + (text[at++] - '0');
        }
        return value;
    }
};

void playNote(int frequency, int steps, std::vector<music::Entry>& entries) {
    // The note sounds for seven eighths of its length and is silent for the rest, so repeated
    // notes stay apart: 200 steps become 175 and 25.
    int tone = steps * 7 / 8;
    entries.push_back({frequency, tone < 1 ? 1 : tone});
    if (steps / 8 > 0) entries.push_back({0, steps / 8});
}

void readCommand(char command, Cursor& cursor, MusicReader& reader, std::vector<music::Entry>& entries) {
    if (command >= 'A' && command <= 'G') {
        int semitone = kLetterSemitone[command - 'A'] + (cursor.take('+') ? 1 : 0);
        playNote(noteFrequency(reader.octave, semitone), lengthSteps(reader.length), entries);
        return;
    }
    if (command == 'M') {
        if (cursor.take('F')) reader.foreground = true;
        else if (cursor.take('B')) reader.foreground = false;
        return;
    }
    // Any other character gets here and takes the digits after it, even when it means nothing. A
    // missing or out-of-range number leaves the settings alone.
    int value = cursor.number();
    if (command == 'L' && value >= 1 && value <= 64) reader.length = value;
    if (command == 'O' && value >= 0 && value <= 6) reader.octave = value;
    if (command == 'P' && value >= 1 && value <= 64) entries.push_back({0, lengthSteps(value)});
}

}  // namespace

void readMusic(std::string_view music, MusicReader& reader, std::vector<music::Entry>& entries) {
    Cursor cursor{music};
    while (!cursor.done()) readCommand(cursor.next(), cursor, reader, entries);
}

int noteFrequency(int octave, int semitone) {
    octave += semitone / 12;  // B+ is the next octave's C
    // Each octave down halves the table's value: A in octave 4 is 7040 / 4 = 1760.
    double hz = kTopOctave[semitone % 12] * std::ldexp(1.0, octave - 6);
    return static_cast<int>(std::floor(hz + 0.5));
}

// Whole-number division drops the remainder, so length 3 gives 266; `length` must not be 0.
int lengthSteps(int length) { return 800 / length; }

int toneSteps(double ticks) { return static_cast<int>(std::floor(22.0 * ticks + 0.5)); }
