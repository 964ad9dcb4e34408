// Terminal input bytes into events: keys, SGR and X10 mouse reports, mode and cursor reports; a lone
// ESC by time; control sequences and strings of any length skipped to their end.
#include "platform/terminal/input_decoder.h"

#include <cstdlib>

#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace terminal {
namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kLongestSequence = 40;  // a longer one is skipped, not kept

struct ScanCode {
    int key;
    int scan;
};
// Editing and function keys of the "CSI n ~" form.
constexpr ScanCode kTildeKeys[] = {
    {1, 71},  {2, 82},  {3, 83},  {4, 79},  {5, 73},  {6, 81},  {7, 71},
    {8, 79},  {11, 59}, {12, 60}, {13, 61}, {14, 62}, {15, 63}, {17, 64},
    {18, 65}, {19, 66}, {20, 67}, {21, 68}, {23, 133}, {24, 134},
};
// Cursor and function keys that end in a letter (after CSI or SS3).
constexpr ScanCode kLetterKeys[] = {
    {'A', 72}, {'B', 80}, {'C', 77}, {'D', 75}, {'H', 71}, {'F', 79},
    {'P', 59}, {'Q', 60}, {'R', 61}, {'S', 62}, {'Z', 15},
};

InputEvent keyEvent(std::string key) {
    InputEvent event;
    event.key = std::move(key);
    return event;
}

InputEvent extendedKey(int scan) { return keyEvent(std::string(1, '\0') + static_cast<char>(scan)); }

void addScan(const ScanCode* table, size_t size, int key, std::vector<InputEvent>& out) {
    for (size_t i = 0; i < size; ++i) {
        if (table[i].key == key) out.push_back(extendedKey(table[i].scan));
    }
}

std::vector<int> numbersOf(std::string_view params) {
    std::vector<int> numbers(1, 0);
    for (char c : params) {
        if (c == ';') numbers.push_back(0);
        else if (c >= '0' && c <= '9' && numbers.back() < 100000) numbers.back() = numbers.back() * 10 + (c - '0');
    }
    return numbers;
}

// The button byte of a mouse report (SGR or X10) with its cell; the wheel and extra buttons are dropped.
void addMouse(int code, int column, int row, bool released, std::vector<InputEvent>& out) {
    if (code & (64 | 128)) return;
    InputEvent event;
    event.column = column;
    event.row = row;
    event.button = code & 3;
    if (code & 32) event.kind = EventKind::motion;
    else if (released || event.button == 3) event.kind = EventKind::release;
    else event.kind = EventKind::press;
    out.push_back(event);
}

void addCsi(std::string_view params, char final, std::vector<InputEvent>& out) {
    std::vector<int> numbers = numbersOf(params);
    if (!params.empty() && params[0] == '<' && (final == 'M' || final == 'm') && numbers.size() == 3) {
        addMouse(numbers[0], numbers[1], numbers[2], final == 'm', out);
    } else if (!params.empty() && params[0] == '?' && params.back() == '$' && final == 'y') {
        InputEvent event;
        event.kind = EventKind::modeReport;
        event.mode = numbers[0];
        event.modeValue = numbers.size() > 1 ? numbers[1] : 0;
        out.push_back(event);
    } else if (final == 'R' && numbers.size() == 2 && numbers[0] > 1 && (params.empty() || params[0] != '?')) {
        InputEvent event;
        event.kind = EventKind::cursorReport;
        event.row = numbers[0];
        event.column = numbers[1];
        out.push_back(event);
    } else if (final == '~') {
        addScan(kTildeKeys, std::size(kTildeKeys), numbers[0], out);
    } else if (params.empty() || params[0] != '?') {
        addScan(kLetterKeys, std::size(kLetterKeys), final, out);
    }
}

// A key typed as UTF-8 becomes its code page 437 byte; characters it lacks are dropped.
size_t decodeUtf8(std::string_view bytes, std::vector<InputEvent>& out) {
    size_t at = 0;
    char32_t point = utf8::decode(bytes, at);
    if (point == utf8::kIncomplete) return 0;
    int code = point == utf8::kMalformed ? -1 : unicodeToCp437(point);
    if (code > 0) out.push_back(keyEvent(std::string(1, static_cast<char>(code))));
    return at;
}

size_t decodePlain(std::string_view bytes, std::vector<InputEvent>& out) {
    unsigned char byte = static_cast<unsigned char>(bytes[0]);
    if (byte >= 0x80) return decodeUtf8(bytes, out);
    if (byte == '\r' || byte == '\n') out.push_back(keyEvent("\r"));
    else if (byte == 127 || byte == 8) out.push_back(keyEvent("\b"));
    else if (byte != 0) out.push_back(keyEvent(std::string(1, static_cast<char>(byte))));
    return 1;
}

// After ESC [: X10 mouse, the console's function keys, or a parameterised sequence.
size_t decodeCsi(std::string_view bytes, InputDecoder& decoder, std::vector<InputEvent>& out) {
    if (bytes.size() < 3) return 0;
    if (bytes[2] == 'M') {
        if (bytes.size() < 6) return 0;
        auto value = [&](int at) { return static_cast<unsigned char>(bytes[at]) - 32; };
        addMouse(value(3), value(4), value(5), false, out);
        return 6;
    }
    if (bytes[2] == '[') {
        if (bytes.size() < 4) return 0;
        if (bytes[3] >= 'A' && bytes[3] <= 'E') out.push_back(extendedKey(59 + bytes[3] - 'A'));
        return 4;
    }
    size_t end = 2;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
    if (end == bytes.size()) {
        if (bytes.size() <= kLongestSequence) return 0;
        decoder.skip = Skip::sequence;  // too long to mean anything here: the rest goes up to its final byte
        return bytes.size();
    }
    if (bytes[end] == kEsc && end > 2) decoder.interrupted = bytes.substr(0, end);  // ESC [ alone is no answer
    if (bytes[end] < 0x40 || bytes[end] > 0x7E) return end;  // broken off: drop what came
    addCsi(bytes.substr(2, end - 2), bytes[end], out);
    return end + 1;
}

bool startsString(char introducer) {
    return introducer == 'P' || introducer == ']' || introducer == '_' || introducer == '^' || introducer == 'X';
}

size_t decodeEscape(std::string_view bytes, InputDecoder& decoder, std::vector<InputEvent>& out) {
    if (bytes.size() < 2) return 0;
    if (bytes[1] == '[') return decodeCsi(bytes, decoder, out);
    if (startsString(bytes[1])) {
        decoder.skip = Skip::string;
        return 2;
    }
    if (bytes[1] == 'O') {
        if (bytes.size() < 3) return 0;
        if (bytes[2] == 'M') out.push_back(keyEvent("\r"));
        else if (bytes[2] != 'Z') addScan(kLetterKeys, std::size(kLetterKeys), bytes[2], out);
        return 3;
    }
    out.push_back(keyEvent("\x1b"));  // ESC then another key: the Escape key came first
    return 1;
}

// How many bytes of `bytes` make the next event (events go to `out`); 0 when it is not complete yet.
size_t decodeOne(std::string_view bytes, InputDecoder& decoder, std::vector<InputEvent>& out) {
    return bytes[0] == kEsc ? decodeEscape(bytes, decoder, out) : decodePlain(bytes, out);
}

// The byte that comes when no sequence is pending: the rest of an interrupted one (its parameters,
// intermediates or final byte) goes on from where it was broken off; anything else forgets it.
void resumeInterrupted(InputDecoder& decoder, char byte) {
    if (decoder.interrupted.empty() || !decoder.pending.empty()) return;
    if (byte >= 0x20 && byte <= 0x7E) decoder.pending = decoder.interrupted;
    decoder.interrupted.clear();
}

// One byte of what is skipped; true when the byte was the skip's own, false when it starts input anew
// (an ESC inside a sequence, the byte after an ESC in a string that is not the terminator's).
bool skipByte(Skip& skip, char byte) {
    switch (skip) {
        case Skip::sequence:
            if (byte == kEsc) break;
            if (byte >= 0x40 && byte <= 0x7E) skip = Skip::none;
            return true;
        case Skip::string:
            if (byte == '\x07') skip = Skip::none;
            if (byte == kEsc) skip = Skip::stringEscape;
            return true;
        case Skip::stringEscape:
            if (byte == '\\') {
                skip = Skip::none;
                return true;
            }
            break;
        case Skip::none: return false;
    }
    skip = Skip::none;
    return false;
}

bool waitsForTime(const std::string& pending) {
    return pending == "\x1b" || (!pending.empty() && static_cast<unsigned char>(pending[0]) >= 0x80);
}

}  // namespace

void decodeTimeout(InputDecoder& decoder, double nowMs, std::vector<InputEvent>& out) {
    if (!waitsForTime(decoder.pending) || nowMs - decoder.pendingSince < kLoneEscapeMs) return;
    if (decoder.pending == "\x1b") out.push_back(keyEvent("\x1b"));
    decoder.pending.clear();  // a character cut short is dropped
}

void decodeBytes(InputDecoder& decoder, std::string_view bytes, double nowMs, std::vector<InputEvent>& out) {
    decodeTimeout(decoder, nowMs, out);
    if (decoder.skip != Skip::none && nowMs - decoder.lastByte >= kSkipPauseMs) decoder.skip = Skip::none;
    decoder.lastByte = nowMs;
    for (char byte : bytes) {
        bool resumedAtEscape = decoder.skip == Skip::stringEscape;
        if (skipByte(decoder.skip, byte)) continue;
        if (resumedAtEscape) decoder.pending.assign(1, kEsc);  // the ESC that ended the string begins this
        if (decoder.pending.empty()) decoder.pendingSince = nowMs;
        resumeInterrupted(decoder, byte);
        decoder.pending += byte;
        for (;;) {
            if (decoder.pending.empty() || decoder.skip != Skip::none) break;
            size_t used = decodeOne(decoder.pending, decoder, out);
            if (used == 0) break;
            decoder.pending.erase(0, used);
            decoder.pendingSince = nowMs;
        }
    }
}

double decoderDeadline(const InputDecoder& decoder) {
    return waitsForTime(decoder.pending) ? decoder.pendingSince + kLoneEscapeMs : -1.0;
}

}  // namespace terminal
