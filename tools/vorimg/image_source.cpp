// Writing and reading screen sources: header lines, 25 rows of glyph/foreground/background lines,
// then the hidden memory as runs of zeros and hex lines.
#include "image_source.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/utf8.h"
#include "source_glyphs.h"

namespace {

// Dumping and building mirror each other over one layout: a 7-byte header, 4000 bytes of character
// and attribute pairs, then whatever follows. dumpImage appends to one string, while buildImage
// splits the source into lines and passes a single SourceLines cursor down through parseImage to
// the field, row and hidden-memory parsers, so these must read in the order the dump writes. A
// parser that takes the cursor and returns false has left its message there, and buildImage copies
// it out. Images under 7 bytes travel as one "short" line instead.
constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr size_t kHeaderBytes = 7;
constexpr size_t kCellBytes = kRows * kColumns * 2;  // 4000
constexpr size_t kHexPerLine = 32;                   // bytes per "hex" line of the hidden memory
constexpr size_t kShortestZeroRun = 16;              // shorter runs of zeros stay in hex lines

const char kDigits[] = "0123456789ABCDEF";

const char kIntro[] =
    "# VOR screen image source (build with: vorimg build SOURCE IMAGE; see data/README.md).\n"
    "# Each screen row is three lines: its 80 glyphs, then fg (text colour 0-F) and bg (background\n"
    "# 0-7; 8-F is 0-7 with blinking text), one hex digit per cell. Lines starting with # are notes.\n";
const char kRuler[] =
    "# |         1         2         3         4         5         6         7         8|\n"
    "# |12345678901234567890123456789012345678901234567890123456789012345678901234567890|\n";

// Writes exactly `digits` digits, padded with zeros, and drops higher bits: hexNumber(0x1F, 4)
// gives "0x001F".
std::string hexNumber(unsigned value, int digits) {
    std::string text = "0x";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text.push_back(kDigits[(value >> shift) & 15]);
    return text;
}

void appendHexBytes(std::string& out, std::string_view bytes) {
    for (unsigned char byte : bytes) {
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 15]);
    }
}

// Low byte first: bytes 00 B8 read as 0xB800. The caller ensures that at + 1 is inside the file.
unsigned word(const std::string& file, size_t at) {
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
}

void dumpHeader(std::string& out, const std::string& file) {
    out += "marker " + hexNumber(static_cast<unsigned char>(file[0]), 2) + "\n";
    out += "segment " + hexNumber(word(file, 1), 4) + "\n";
    out += "offset " + hexNumber(word(file, 3), 4) + "\n";
    out += "length " + hexNumber(word(file, 5), 4) + "\n";
    // The real size of the data, which need not match the length word; building goes by this one.
    out += "bytes " + std::to_string(file.size() - kHeaderBytes) + "\n";
}

// Bytes past the end of a short file show as byte 0 on attribute 0; building leaves them out.
void dumpRow(std::string& out, std::string_view data, int row) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d|", row + 1);
    std::string glyphs = number, fore = "fg|", back = "bg|";
    for (int column = 0; column < kColumns; ++column) {
        size_t at = (static_cast<size_t>(row) * kColumns + column) * 2;
        auto code = static_cast<unsigned char>(at < data.size() ? data[at] : 0);
        // Tested apart from the character, because data of odd length ends between the two.
        auto attribute = static_cast<unsigned char>(at + 1 < data.size() ? data[at + 1] : 0);
        utf8::append(glyphs, glyphOfByte(code));
        // The low half is the text colour, the high half the background: 0x1E puts E in fg and 1
        // in bg.
        fore.push_back(kDigits[attribute & 15]);
        back.push_back(kDigits[attribute >> 4]);
    }
    out += glyphs + "|\n" + fore + "|\n" + back + "|\n";
}

size_t zeroRun(std::string_view bytes, size_t at) {
    size_t end = at;
    while (end < bytes.size() && bytes[end] == 0) ++end;
    return end - at;
}

void dumpHidden(std::string& out, std::string_view hidden) {
    for (size_t at = 0; at < hidden.size();) {
        size_t zeros = zeroRun(hidden, at);
        if (zeros >= kShortestZeroRun) {
            out += "zeros " + std::to_string(zeros) + "\n";
            at += zeros;
            continue;
        }
        // Runs on to 32 bytes or to the start of a long zero run. At least one byte is taken, as
        // the run at `at` is already known to be short, so the outer loop moves on. Five nonzero
        // bytes and 20 zeros give a 5-byte hex line, then "zeros 20".
        size_t end = at;
        while (end < hidden.size() && end - at < kHexPerLine && zeroRun(hidden, end) < kShortestZeroRun) ++end;
        out += "hex ";
        appendHexBytes(out, hidden.substr(at, end - at));
        out += "\n";
        at = end;
    }
}

}  // namespace

std::string dumpImage(const std::string& file) {
    std::string out = kIntro;
    // The header fields cannot be read from so few bytes. An empty file gives "short " with
    // nothing after it, and parseImage needs that trailing space.
    if (file.size() < kHeaderBytes) {
        out += "short ";
        appendHexBytes(out, file);
        return out + "\n";
    }
    dumpHeader(out, file);
    std::string_view data = std::string_view(file).substr(kHeaderBytes);
    for (int row = 0; row < kRows; ++row) {
        if (row == 0 || row == 12) out += kRuler;
        dumpRow(out, data, row);
    }
    // The test also guards substr, which throws when its start lies past the end.
    if (data.size() > kCellBytes) dumpHidden(out, data.substr(kCellBytes));
    return out;
}

namespace {

// The lines of a source that are not notes, with their line numbers for messages.
struct SourceLines {
    // Views into the source string, which must outlive this object.
    std::vector<std::string_view> text;
    std::vector<int> number;
    // Index of the next line to read; the line read last is at - 1.
    size_t at = 0;
    // Begins with "line ", five characters that main cuts off to print the source name and line
    // number.
    std::string error;

    bool next(std::string_view& line, const char* what) {
        if (at >= text.size()) {
            error = "line " + std::to_string(text.empty() ? 1 : number.back() + 1) + ": " + what + ": missing";
            return false;
        }
        line = text[at++];
        return true;
    }
    // A problem with the line read last, or with the line `back` lines before it.
    bool fail(const char* what, const std::string& problem, size_t back = 0) {
        // Counts `back` in kept lines, so notes between the three lines of a row do not shift the
        // report.
        int line = at <= back ? 1 : number[at - 1 - back];
        error = "line " + std::to_string(line) + ": " + what + ": " + problem;
        return false;
    }
};

SourceLines splitLines(std::string_view source) {
    SourceLines lines;
    int number = 0;
    for (size_t at = 0; at < source.size();) {
        size_t end = source.find('\n', at);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        // Only the first character marks a note, so # can still be a glyph inside a row.
        if (!line.empty() && line[0] != '#') {
            lines.text.push_back(line);
            lines.number.push_back(number);
        }
        at = end + 1;
    }
    return lines;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool parseHexBytes(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    for (size_t at = 0; at < hex.size(); at += 2) {
        int high = hexDigit(hex[at]), low = hexDigit(hex[at + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

// "key value" with the value as a number: hex after "0x", decimal otherwise.
bool parseField(SourceLines& lines, const char* key, unsigned long limit, unsigned long& value) {
    std::string_view line;
    if (!lines.next(line, key)) return false;
    std::string_view prefix = std::string_view(key);
    // The size test comes before line[prefix.size()], a position that a line holding just the key
    // does not have.
    if (line.substr(0, prefix.size()) != prefix || line.size() <= prefix.size() + 1 || line[prefix.size()] != ' ')
        return lines.fail(key, "expected \"" + std::string(key) + " <value>\"");
    std::string_view digits = line.substr(prefix.size() + 1);
    int base = 10;
    if (digits.substr(0, 2) == "0x") {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty()) return lines.fail(key, "no value");
    value = 0;
    for (char c : digits) {
        int digit = hexDigit(c);
        if (digit < 0 || digit >= base) return lines.fail(key, "bad digit");
        value = value * base + digit;
        // Checked at every digit so that value cannot wrap: with the largest limit used,
        // 0xFFFFFFF, the next step reaches at most 0xFFFFFFFF, which fits 32 bits.
        if (value > limit) return lines.fail(key, "value too large");
    }
    return true;
}

void appendWord(std::string& file, unsigned long value) {
    file.push_back(static_cast<char>(value & 0xFF));
    file.push_back(static_cast<char>(value >> 8));
}

bool parseHeader(SourceLines& lines, std::string& file, unsigned long& dataBytes) {
    unsigned long marker = 0, segment = 0, offset = 0, length = 0;
    // Evaluation stops at the first field that fails, so its message is kept. The byte count goes
    // to the caller and not into the file.
    if (!parseField(lines, "marker", 0xFF, marker) || !parseField(lines, "segment", 0xFFFF, segment) ||
        !parseField(lines, "offset", 0xFFFF, offset) || !parseField(lines, "length", 0xFFFF, length) ||
        !parseField(lines, "bytes", 0xFFFFFFF, dataBytes))
        return false;
    file.push_back(static_cast<char>(marker));
    appendWord(file, segment);
    appendWord(file, offset);
    appendWord(file, length);
    return true;
}

// One layer line: its prefix, then exactly 80 cells, then "|".
bool layerCells(SourceLines& lines, const std::string& prefix, const char* what, std::vector<char32_t>& cells) {
    std::string_view line;
    if (!lines.next(line, what)) return false;
    if (line.substr(0, prefix.size()) != prefix) return lines.fail(what, "expected a line starting \"" + prefix + "\"");
    cells.clear();
    for (size_t at = prefix.size(); at < line.size();) {
        char32_t point = utf8::decode(line, at);
        if (point == utf8::kMalformed || point == utf8::kIncomplete) return lines.fail(what, "not UTF-8");
        cells.push_back(point);
    }
    // Counted in code points, as a glyph may take several bytes, and by position, as "|" can
    // itself be a glyph: 80 cells and the closing mark make 81.
    if (cells.size() != kColumns + 1 || cells.back() != U'|')
        return lines.fail(what, "expected 80 cells between \"|\" marks, found " + std::to_string(cells.size() - 1));
    cells.pop_back();
    return true;
}

bool parseRow(SourceLines& lines, int row, std::string& cells) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d|", row + 1);
    std::vector<char32_t> glyphs, fore, back;
    // All three lines are read before any cell is checked, so the errors below look back 2, 1 or 0
    // lines.
    if (!layerCells(lines, number, "glyph row", glyphs) || !layerCells(lines, "fg|", "fg row", fore) ||
        !layerCells(lines, "bg|", "bg row", back))
        return false;
    for (int column = 0; column < kColumns; ++column) {
        int code = byteOfGlyph(glyphs[column]);
        // The range test precedes the cast, which would cut U+0141 down to 0x41 and take it for
        // the digit A.
        int low = fore[column] < 128 ? hexDigit(static_cast<char>(fore[column])) : -1;
        int high = back[column] < 128 ? hexDigit(static_cast<char>(back[column])) : -1;
        std::string where = " at column " + std::to_string(column + 1);
        if (code < 0) return lines.fail("glyph row", "no code page 437 glyph" + where, 2);
        if (low < 0) return lines.fail("fg row", "not a hex digit" + where, 1);
        if (high < 0) return lines.fail("bg row", "not a hex digit" + where);
        cells.push_back(static_cast<char>(code));
        cells.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

bool parseHidden(SourceLines& lines, size_t wanted, std::string& hidden) {
    while (hidden.size() < wanted) {
        std::string_view line;
        if (!lines.next(line, "hidden memory")) return false;
        if (line.substr(0, 4) == "hex ") {
            if (!parseHexBytes(line.substr(4), hidden)) return lines.fail("hex", "expected pairs of hex digits");
        } else if (line.substr(0, 6) == "zeros ") {
            unsigned long count = 0;
            // Steps back so that parseField reads this same line again as a whole.
            --lines.at;
            if (!parseField(lines, "zeros", 0xFFFFFFF, count)) return false;
            hidden.append(count, '\0');
        } else {
            return lines.fail("hidden memory", "expected \"hex ...\" or \"zeros <count>\"");
        }
    }
    // The loop ends at or past the wanted size, so a mismatch here means the last line went over.
    if (hidden.size() != wanted)
        return lines.fail("hidden memory", "holds " + std::to_string(hidden.size()) + " bytes, " +
                                               std::to_string(wanted) + " wanted");
    return true;
}

bool parseShort(SourceLines& lines, std::string& file) {
    std::string_view line = lines.text[lines.at++];
    if (!parseHexBytes(line.substr(6), file) || file.size() >= kHeaderBytes)
        return lines.fail("short", "expected up to 6 bytes as hex digits");
    return true;
}

bool parseImage(SourceLines& lines, std::string& file) {
    if (!lines.text.empty() && lines.text[0].substr(0, 6) == "short ") return parseShort(lines, file);
    unsigned long dataBytes = 0;
    if (!parseHeader(lines, file, dataBytes)) return false;
    std::string cells;
    for (int row = 0; row < kRows; ++row) {
        if (!parseRow(lines, row, cells)) return false;
    }
    // A source has 25 rows even for a short image. With "bytes 100" the first 100 bytes, 50 cells,
    // are kept and the rest dropped; substr clamps when the count exceeds 4000.
    file += cells.substr(0, dataBytes);
    if (dataBytes <= kCellBytes) return true;
    std::string hidden;
    if (!parseHidden(lines, dataBytes - kCellBytes, hidden)) return false;
    file += hidden;
    return true;
}

}  // namespace

// `file` must not be the same string as `source`: it is cleared while the split lines still point
// into the source. `error` is set only on failure.
bool buildImage(const std::string& source, std::string& file, std::string& error) {
    SourceLines lines = splitLines(source);
    file.clear();
    bool built = parseImage(lines, file);
    if (built && lines.at < lines.text.size()) {
        // fail reports the line before the cursor, so the cursor first moves past the unexpected
        // line.
        ++lines.at;
        built = lines.fail("end", "unexpected line after the image");
    }
    if (!built) error = lines.error;
    return built;
}
