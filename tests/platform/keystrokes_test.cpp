// The keys of the game's key table arrive as the same keystrokes from the terminal and the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keystrokes.h"
#include "platform/sdl/window_input.h"
#include "platform/terminal/input_decoder.h"

namespace {

// The keystrokes a terminal's bytes give, a lone ESC included once it has waited.
std::vector<std::string> fromTerminal(const std::string& bytes) {
    terminal::InputDecoder decoder;
    std::vector<terminal::InputEvent> events;
    terminal::decodeBytes(decoder, bytes, 0, events);
    terminal::decodeTimeout(decoder, 1000, events);
    std::vector<std::string> keys;
    for (const auto& event : events) keys.push_back(event.key);
    return keys;
}

// A key press in the window: its own keystroke, else the text it types.
std::string fromWindow(int usage, const char* text) {
    std::string key = sdl::keystrokeOfKey(usage, false);
    if (!key.empty() || text == nullptr) return key;
    std::vector<std::string> typed = sdl::keystrokesOfText(text);
    return typed.size() == 1 ? typed[0] : "";
}

TEST(Keystrokes, TerminalAndWindowDeliverTheKeysOfTheTableAlike) {
    struct Key {
        const char* name;
        std::string_view keystroke;
        std::vector<std::string> terminalBytes;  // what different terminals send
        int usage;                               // the key's USB usage code in the window
        const char* text;                        // the text it types there, if any
    };
    const Key keys[] = {
        {"Up", keystroke::kUp, {"\x1b[A", "\x1bOA", "\x1b[1;2A"}, 82, nullptr},
        {"Down", keystroke::kDown, {"\x1b[B", "\x1bOB"}, 81, nullptr},
        {"Left", keystroke::kLeft, {"\x1b[D", "\x1bOD"}, 80, nullptr},
        {"Right", keystroke::kRight, {"\x1b[C", "\x1bOC"}, 79, nullptr},
        {"Page Up", keystroke::kPageUp, {"\x1b[5~"}, 75, nullptr},
        {"Page Down", keystroke::kPageDown, {"\x1b[6~"}, 78, nullptr},
        {"F1", keystroke::kF1, {"\x1bOP", "\x1b[11~", "\x1b[[A"}, 58, nullptr},
        {"Esc", keystroke::kEscape, {"\x1b"}, 41, nullptr},
        {"Backspace", keystroke::kBackspace, {"\x7f", "\b"}, 42, nullptr},
        {"Enter", keystroke::kEnter, {"\r", "\n", "\x1bOM"}, 40, nullptr},
        {"keypad Enter", keystroke::kEnter, {"\x1bOM"}, 88, nullptr},
        {"Space", keystroke::kSpace, {" "}, 44, " "},
        {"R", "r", {"r"}, 21, "r"},
        {"?", "?", {"?"}, 56, "?"},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        for (const std::string& bytes : key.terminalBytes) {
            EXPECT_EQ(fromTerminal(bytes), std::vector<std::string>{std::string(key.keystroke)})
                << testing::PrintToString(bytes);
        }
        EXPECT_EQ(fromWindow(key.usage, key.text), key.keystroke);
    }
}

}  // namespace
