// Video memory, cursor and colour; printing, formatted printing, read-back, screen image files.
#include "screen/text_screen.h"

#include <cstdlib>
#include <string>

#include "platform/file_system.h"
#include "platform/platform.h"

TextScreen screen;

const uint8_t* platform::videoMemory() { return screen.video; }

namespace {

uint8_t* cellAt(int row, int column) {
    return &screen.video[platform::cellOffset(row, column)];
}

void writeWord(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

unsigned readWord(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// Digits of |value| with a comma between groups of three when `commas`.
std::string digitsOf(int16_t value, bool commas) {
    std::string digits = std::to_string(std::abs(static_cast<int>(value)));
    std::string text = value < 0 ? std::string(1, '-') : std::string();
    for (size_t i = 0; i < digits.size(); ++i) {
        if (commas && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace

void enterTextMode() { platform::displayOpen(); }

void moveCursor(int row, int column) {
    if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) std::abort();
    screen.cursorRow = static_cast<int16_t>(row);
    screen.cursorColumn = static_cast<int16_t>(column);
}

void setColors(int foreground, int background) {
    int current = screen.attribute;
    int fg = foreground == kKeep ? (current & 15) + ((current & 128) ? 16 : 0) : foreground;
    int bg = background == kKeep ? (current >> 4) & 7 : background;
    screen.attribute = makeAttribute(fg, bg);
}

void printText(std::string_view text, bool lineEnd) {
    for (char byte : text) {
        // The game never writes past column 80; a stray byte there is dropped, never wrapped.
        if (screen.cursorColumn <= kScreenColumns) {
            uint8_t* cell = cellAt(screen.cursorRow, screen.cursorColumn);
            cell[0] = static_cast<uint8_t>(byte);
            cell[1] = screen.attribute;
        }
        ++screen.cursorColumn;
    }
    if (lineEnd) {
        screen.cursorColumn = 1;
        if (screen.cursorRow < kScreenRows) ++screen.cursorRow;
    }
}

std::string formatNumber(int16_t value) {
    std::string text = value < 0 ? std::string() : std::string(1, ' ');
    text.append(std::to_string(value));
    text.push_back(' ');
    return text;
}

void printNumber(int16_t value, bool lineEnd) { printText(formatNumber(value), lineEnd); }

std::string formatUsing(std::string_view format, int16_t value) {
    size_t width = format.size();
    bool commas = !format.empty() && format.back() == ',';
    std::string text = digitsOf(value, commas);
    std::string field(text.size() > width ? 0 : width - text.size(), ' ');
    if (text.size() > width) field.push_back('%');
    field.append(text);
    return field;
}

std::string formatUsing(std::string_view format, std::string_view value) {
    size_t width = format.size();
    std::string text(value.substr(0, width));
    text.resize(width, ' ');
    return text;
}

void printUsing(std::string_view format, int16_t value, bool lineEnd) {
    printText(formatUsing(format, value), lineEnd);
}

void printUsing(std::string_view format, std::string_view value, bool lineEnd) {
    printText(formatUsing(format, value), lineEnd);
}

void clearScreen() {
    for (int row = 1; row <= 24; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            uint8_t* cell = cellAt(row, column);
            cell[0] = ' ';
            cell[1] = screen.attribute;
        }
    }
    moveCursor(1, 1);
}

int readChar(int row, int column) {
    if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) std::abort();
    int code = cellAt(row, column)[0];
    return code == 0 ? ' ' : code;
}

int readAttr(int row, int column) {
    if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) std::abort();
    return cellAt(row, column)[1];
}

ImageResult saveScreenImage(const char* fileName) {
    std::string bytes;
    bytes.reserve(kImageHeaderBytes + kVideoBytes);
    bytes.push_back(static_cast<char>(0xFD));
    writeWord(bytes, 0xB800);
    writeWord(bytes, 0);
    writeWord(bytes, kVideoBytes);
    bytes.append(reinterpret_cast<const char*>(screen.video), kVideoBytes);
    return writeFileAtomically(fileName, bytes) == FileStatus::ok ? ImageResult::ok : ImageResult::failed;
}

namespace {

// The header's offset and length must stay inside video memory and the file must hold every byte
// they promise; the marker and segment are not looked at.
ImageResult readImage(const char* fileName, std::string& bytes, size_t& offset, size_t& length) {
    FileStatus status = readWholeFile(fileName, bytes, kImageHeaderBytes + kVideoBytes);
    if (status == FileStatus::notFound) return ImageResult::notFound;
    if (status != FileStatus::ok || bytes.size() < kImageHeaderBytes) return ImageResult::failed;
    offset = readWord(bytes, 3);
    length = readWord(bytes, 5);
    if (offset + length > kVideoBytes || bytes.size() < kImageHeaderBytes + length) return ImageResult::failed;
    return ImageResult::ok;
}

}  // namespace

ImageResult checkScreenImage(const char* fileName) {
    std::string bytes;
    size_t offset = 0, length = 0;
    return readImage(fileName, bytes, offset, length);
}

ImageResult loadScreenImage(const char* fileName) {
    std::string bytes;
    size_t offset = 0, length = 0;
    ImageResult result = readImage(fileName, bytes, offset, length);
    if (result != ImageResult::ok) return result;
    for (size_t i = 0; i < length; ++i) screen.video[offset + i] = static_cast<uint8_t>(bytes[kImageHeaderBytes + i]);
    return ImageResult::ok;
}
