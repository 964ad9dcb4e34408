// Window geometry, pointer mapping and the key codes of the name editor (Enter 13, Backspace 8, ...).
#include "platform/sdl/window_input.h"

#include <algorithm>

#include "platform/glyphs.h"
#include "platform/utf8.h"
#include "platform/video_memory.h"

namespace sdl {
namespace {

constexpr int kWidth = platform::kPictureWidth, kHeight = platform::kPictureHeight;

}  // namespace

Placement placeScreen(int windowWidth, int windowHeight, Scaling scaling) {
    int scale = std::min(windowWidth / kWidth, windowHeight / kHeight);
    Placement p;
    if (scale >= 1 && scaling == Scaling::wholeMultiples) {
        p.width = kWidth * scale;
        p.height = kHeight * scale;
    } else if (windowWidth * kHeight <= windowHeight * kWidth) {  // the width limits: round the height
        p.width = std::max(windowWidth, 1);
        p.height = std::max((windowWidth * kHeight + kWidth / 2) / kWidth, 1);
    } else {
        p.height = std::max(windowHeight, 1);
        p.width = std::max((windowHeight * kWidth + kHeight / 2) / kHeight, 1);
    }
    p.width = std::min(p.width, std::max(windowWidth, 1));
    p.height = std::min(p.height, std::max(windowHeight, 1));
    p.x = (windowWidth - p.width) / 2;
    p.y = (windowHeight - p.height) / 2;
    return p;
}

WindowSize windowSizeFor(int areaWidth, int areaHeight, Scaling scaling) {
    // Room for the title bar and frame that the window manager adds.
    constexpr int kDecoration = 64;
    Placement p = placeScreen(areaWidth, areaHeight - kDecoration, scaling);
    if (p.width < kWidth || p.height < kHeight) return {};
    return {p.width, p.height};
}

PointerPixel pointerPixelAt(const Placement& placement, int windowX, int windowY) {
    long px = (static_cast<long>(windowX) - placement.x) * kWidth / placement.width;
    long py = (static_cast<long>(windowY) - placement.y) * kHeight / placement.height;
    if (windowX < placement.x) px = 0;
    if (windowY < placement.y) py = 0;
    int column = static_cast<int>(std::clamp(px, 0L, kWidth - 1L) / platform::kGlyphWidth);
    int row = static_cast<int>(std::clamp(py, 0L, kHeight - 1L) / platform::kGlyphHeight);
    return {platform::kPointerCellPixels * column, platform::kPointerCellPixels * row};
}

int buttonIndex(int sdlButton) {
    switch (sdlButton) {
        case 1: return 0;  // left
        case 3: return 1;  // right
        case 2: return 2;  // middle
        default: return -1;
    }
}

namespace {

std::string extended(int scanCode) {
    std::string key(1, '\0');
    key += static_cast<char>(scanCode);
    return key;
}

// USB usage codes of the keys that give keystrokes of their own, with their PC keystrokes.
struct KeyCode {
    int usage;
    int code;       // the byte of an ordinary key
    int scanCode;   // the PC scan code of an extended key, when code is 0
};
constexpr KeyCode kKeys[] = {
    {40, 13, 0},  {88, 13, 0},  {42, 8, 0},   {41, 27, 0},  {43, 9, 0},   // Enter, keypad Enter, Backspace, Esc, Tab
    {82, 0, 72},  {81, 0, 80},  {80, 0, 75},  {79, 0, 77},                // arrows up, down, left, right
    {74, 0, 71},  {77, 0, 79},  {75, 0, 73},  {78, 0, 81},                // Home, End, Page Up, Page Down
    {73, 0, 82},  {76, 0, 83},  {69, 0, 134},                             // Insert, Delete, F12
};

}  // namespace

std::string keystrokeOfKey(int usage, bool control) {
    for (const KeyCode& key : kKeys) {
        if (key.usage != usage) continue;
        return key.code != 0 ? std::string(1, static_cast<char>(key.code)) : extended(key.scanCode);
    }
    if (usage >= 58 && usage <= 67) return extended(59 + usage - 58);  // F1..F10
    // Control with a letter gives its control code, as a PC keyboard does.
    if (control && usage >= 4 && usage <= 29) return std::string(1, static_cast<char>(usage - 4 + 1));
    return "";
}

bool isFullScreenKey(int usage, bool alt) { return usage == 68 || (alt && (usage == 40 || usage == 88)); }

std::vector<std::string> keystrokesOfText(const char* typed) {
    std::vector<std::string> keys;
    std::string_view text(typed);
    for (size_t at = 0; at < text.size();) {
        char32_t point = utf8::decode(text, at);
        if (point == utf8::kIncomplete) {
            at = text.size();
            point = utf8::kMalformed;
        }
        if (point < 0x80) {
            keys.emplace_back(1, static_cast<char>(point));
            continue;
        }
        int code = point == utf8::kMalformed ? -1 : unicodeToCp437(point);
        keys.push_back(code >= 128 ? std::string(1, static_cast<char>(code)) : extended(0));
    }
    return keys;
}

}  // namespace sdl
