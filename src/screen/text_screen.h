// The 80x25 text screen: video memory, cursor, colour, printing, read-back and image files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "platform/video_memory.h"

constexpr int kScreenRows = platform::kScreenRows;
constexpr int kScreenColumns = platform::kScreenColumns;
constexpr int kVideoBytes = platform::kVideoBytes;
constexpr int kVisibleBytes = platform::kVisibleBytes;
constexpr int kImageHeaderBytes = 7;

struct TextScreen {
    uint8_t video[kVideoBytes] = {};  // cell (r, c) at ((r-1)*80 + (c-1))*2: character, attribute
    int16_t cursorRow = 1;            // 1..25
    int16_t cursorColumn = 1;         // 1..80
    uint8_t attribute = 7;            // blink*128 + background*16 + foreground
};

extern TextScreen screen;

enum class ImageResult { ok, notFound, failed };

// Attribute byte of foreground 0..31 (palette::blink added: it blinks) on background 0..7.
constexpr uint8_t makeAttribute(int foreground, int background) {
    return static_cast<uint8_t>((foreground >= 16 ? 128 : 0) + 16 * (background & 7) + (foreground & 15));
}

void enterTextMode();
void moveCursor(int row, int column);
constexpr int kKeep = -1;  // setColors: leave that colour as it is
void setColors(int foreground, int background = kKeep);
void printText(std::string_view text, bool lineEnd = false);
void printNumber(int16_t value, bool lineEnd = false);
void printUsing(std::string_view format, int16_t value, bool lineEnd = false);
void printUsing(std::string_view format, std::string_view value, bool lineEnd = false);
void clearScreen();
int readChar(int row, int column);
int readAttr(int row, int column);
ImageResult saveScreenImage(const char* fileName);
ImageResult loadScreenImage(const char* fileName);
// What loadScreenImage would give, without touching video memory.
ImageResult checkScreenImage(const char* fileName);

// The texts of the formatted printers, for the printers themselves and their tests.
std::string formatNumber(int16_t value);                            // printNumber's text
std::string formatUsing(std::string_view format, int16_t value);    // "##", "####," ...
std::string formatUsing(std::string_view format, std::string_view value);  // "\   \"
