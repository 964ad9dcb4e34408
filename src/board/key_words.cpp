// The keys in words: names of keystrokes, a control's keys together, the board's key line.
#include "board/key_words.h"

#include <algorithm>

#include "platform/keystrokes.h"
#include "platform/video_memory.h"

namespace {

struct Named {
    std::string_view keystroke;
    const char* name;
};
constexpr Named kNames[] = {
    {keystroke::kSpace, "Space"}, {keystroke::kBackspace, "Backspace"}, {keystroke::kEnter, "Enter"},
    {keystroke::kEscape, "Esc"},  {keystroke::kF1, "F1"},               {keystroke::kUp, "Up"},
    {keystroke::kDown, "Down"},   {keystroke::kLeft, "Left"},           {keystroke::kRight, "Right"},
    {keystroke::kPageUp, "PgUp"}, {keystroke::kPageDown, "PgDn"},   {keystroke::kHome, "Home"},
    {keystroke::kEnd, "End"},
};

// The key line's controls by their first key, left to right.
constexpr std::string_view kKeyLineOrder[] = {"1", "R", keystroke::kEnter, "T", "P", "F", "Q"};

bool areArrows(const std::vector<std::string_view>& keys) {
    return keys.size() == 4 && std::all_of(keys.begin(), keys.end(), [](std::string_view key) {
               return key == keystroke::kUp || key == keystroke::kDown || key == keystroke::kLeft ||
                      key == keystroke::kRight;
           });
}

bool digitsInARow(const std::vector<std::string_view>& keys) {
    for (size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].size() != 1 || keys[k][0] != keys[0][0] + static_cast<char>(k) || keys[k][0] < '0' || keys[k][0] > '9') {
            return false;
        }
    }
    return keys.size() > 2;
}

constexpr size_t kUsageIndent = 7, kUsageCell = 18;
constexpr size_t kUsageWidth = platform::kScreenColumns - kUsageIndent;

// `text` on lines within the usage's width, each after `indent`, the later ones two further in.
std::string wrapped(const std::string& text, const std::string& indent) {
    std::string lines, line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        size_t room = kUsageWidth - (lines.empty() ? 0 : 2);
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            lines += (lines.empty() ? indent : std::string(kUsageIndent + 2, ' ')) + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    return lines + (lines.empty() ? indent : std::string(kUsageIndent + 2, ' ')) + line + "\n";
}

}  // namespace

std::string keyName(std::string_view keystroke) {
    for (const Named& named : kNames) {
        if (named.keystroke == keystroke) return named.name;
    }
    return std::string(keystroke);
}

std::string spokenKeyName(std::string_view keystroke) {
    if (keystroke == "+") return "Plus";
    if (keystroke == "-") return "Minus";
    return keyName(keystroke);
}

std::string namesTogether(const std::vector<std::string>& names, std::string_view last, std::string_view between) {
    std::string text;
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0) text += k + 1 == names.size() ? last : between;
        text += names[k];
    }
    return text;
}

std::string keysNamed(const std::vector<std::string_view>& keys, std::string_view last) {
    if (areArrows(keys)) return "arrow keys";
    if (digitsInARow(keys)) return std::string(keys.front()) + "-" + std::string(keys.back());
    std::vector<std::string> names;
    for (std::string_view key : keys) names.push_back(keyName(key));
    return namesTogether(names, last);
}

std::string keysAndWords(const KeyControl& control) {
    std::string_view words = control.words->about.empty() ? control.words->name : control.words->about;
    return keysNamed(control.keys) + " " + std::string(words);
}

std::string boardKeyLine() {
    std::vector<KeyControl> controls = keyControls(KeyPlace::board);
    std::string line;
    for (std::string_view first : kKeyLineOrder) {
        auto found = std::find_if(controls.begin(), controls.end(),
                                  [first](const KeyControl& control) { return control.keys.front() == first; });
        if (found != controls.end()) line += "  " + std::string(found->words->line);
    }
    line.erase(0, 1);  // one blank before the first
    line.resize(platform::kScreenColumns, ' ');
    return line;
}

std::string keysUsage(std::string_view title, KeyPlace place) {
    std::string text, row;
    auto lead = [&text, title] {
        std::string first(title);
        first.resize(kUsageIndent, ' ');
        return text.empty() ? first : std::string(kUsageIndent, ' ');
    };
    auto endRow = [&] {
        if (row.empty()) return;
        row.erase(row.find_last_not_of(' ') + 1);
        text += lead() + row + "\n";
        row.clear();
    };
    // The short ones first, in columns; then each long one on a line of its own, or wrapped.
    std::vector<std::string> entries, longOnes;
    for (const KeyControl& control : keyControls(place)) {
        std::string entry = keysAndWords(control);
        (entry.size() <= 2 * kUsageCell - 2 ? entries : longOnes).push_back(entry);
    }
    for (std::string& entry : entries) {
        if (row.size() + entry.size() > kUsageWidth) endRow();
        entry.resize(entry.size() <= kUsageCell - 2 ? kUsageCell : entry.size() + 3, ' ');
        row += entry;
    }
    endRow();
    for (const std::string& entry : longOnes) text += wrapped(entry, lead());
    return text;
}
