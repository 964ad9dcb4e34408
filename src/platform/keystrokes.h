// The keystrokes every backend delivers through keyPoll: one byte for an ordinary key, or a 0 byte
// followed by the PC scan code for an extended key. The game's key table reads these names.
#pragma once

#include <string>
#include <string_view>

namespace keystroke {

// Ordinary keys.
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kBackspace = "\b";
inline constexpr std::string_view kEscape = "\x1b";
inline constexpr std::string_view kSpace = " ";

// PC scan codes of the extended keys, and their keystrokes.
inline constexpr int kScanF1 = 59, kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75, kScanRight = 77,
                     kScanEnd = 79, kScanDown = 80, kScanPageDown = 81;
inline constexpr std::string_view kF1{"\0\x3b", 2};
inline constexpr std::string_view kHome{"\0\x47", 2};
inline constexpr std::string_view kUp{"\0\x48", 2};
inline constexpr std::string_view kPageUp{"\0\x49", 2};
inline constexpr std::string_view kLeft{"\0\x4b", 2};
inline constexpr std::string_view kRight{"\0\x4d", 2};
inline constexpr std::string_view kEnd{"\0\x4f", 2};
inline constexpr std::string_view kDown{"\0\x50", 2};
inline constexpr std::string_view kPageDown{"\0\x51", 2};
static_assert(kHome[1] == kScanHome && kEnd[1] == kScanEnd);
static_assert(kF1[1] == kScanF1 && kUp[1] == kScanUp && kPageUp[1] == kScanPageUp && kLeft[1] == kScanLeft &&
              kRight[1] == kScanRight && kDown[1] == kScanDown && kPageDown[1] == kScanPageDown);

inline std::string extended(int scanCode) {
    std::string key(1, '\0');
    key += static_cast<char>(scanCode);
    return key;
}

}  // namespace keystroke
