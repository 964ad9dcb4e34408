// SETTINGS.CFG: read into named switches, and written back with every line the player put there.
#include "platform/settings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeading =
    "; VOR's settings: one \"name on\" or \"name off\" a line; a line starting with ; is a comment.";

// The settings of this run: the file's lines as read, each setting's state, and those changed since.
struct SettingsRecord {
    std::vector<std::string> lines;
    std::map<std::string, bool> on;
    std::set<std::string> changed;
    std::map<std::string, std::string> about;  // of the settings changed, for a line of their own
    bool byteOrderMark = false;  // the file began with one: a rewrite keeps it
    bool unread = false;         // a file is there that could not be read: it is never replaced
};
SettingsRecord state;

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    line = line.substr(0, line.find(';'));  // a comment may follow the value
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

struct Entry {
    std::string name;
    bool on = false;
};

// A line "name on" or "name off" (either in any case); nothing for a comment or a damaged line.
std::optional<Entry> entryOf(std::string_view line) {
    std::vector<std::string_view> words = wordsOf(line);
    if (words.size() != 2) return std::nullopt;
    std::string value = lowered(words[1]);
    if (value != "on" && value != "off") return std::nullopt;
    return Entry{lowered(words[0]), value == "on"};
}

std::string lineOf(const std::string& name, bool on) { return name + (on ? " on" : " off"); }

}  // namespace

void readSettings() {
    state = SettingsRecord{};
    std::string bytes;
    FileStatus read = readWholeFile(kFileName, bytes, kMaxFileBytes);
    state.unread = read == FileStatus::failed;
    if (read != FileStatus::ok) return;
    state.byteOrderMark = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    size_t at = state.byteOrderMark ? kByteOrderMark.size() : 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::optional<Entry> entry = entryOf(line)) state.on[entry->name] = entry->on;
        state.lines.push_back(std::move(line));
        at = end + 1;
    }
}

bool isOn(const Setting& setting) {
    auto found = state.on.find(setting.name);
    return found != state.on.end() && found->second;
}

void setOn(const Setting& setting, bool on) {
    state.on[setting.name] = on;
    state.changed.insert(setting.name);
    state.about[setting.name] = setting.about;
}

Kept change(const Setting& setting, bool on) {
    setOn(setting, on);
    if (state.unread) return Kept::notRead;
    if (writeSettings() == FileStatus::ok) return Kept::yes;
    return settingsText().size() > kMaxFileBytes ? Kept::tooLarge : Kept::notWritten;
}

bool toggle(const Setting& setting) {
    change(setting, !isOn(setting));
    return isOn(setting);
}

bool switchWholeMultiples(bool wholeNow) {
    change(kWholeMultiples, !wholeNow);  // not kept, it still holds for this run
    return !wholeNow;
}

std::string settingsText() {
    std::string text(state.byteOrderMark ? kByteOrderMark : "");
    auto add = [&text](const std::string& line) { text += line + "\r\n"; };
    if (state.lines.empty()) add(kHeading);
    std::set<std::string> written;
    for (const std::string& line : state.lines) {
        std::optional<Entry> entry = entryOf(line);
        if (!entry || !state.changed.count(entry->name)) {
            add(line);
        } else if (written.insert(entry->name).second) {
            add(lineOf(entry->name, state.on[entry->name]));
        }  // a later line of a changed setting would only say what the first one says now
    }
    for (const std::string& name : state.changed) {
        if (written.count(name)) continue;
        add("; " + state.about[name]);
        add(lineOf(name, state.on[name]));
    }
    return text;
}

FileStatus writeSettings() {
    if (state.unread) return FileStatus::failed;  // its lines would be lost
    std::string text = settingsText();
    if (text.size() > kMaxFileBytes) return FileStatus::failed;  // the next start would not read it
    return writeFileAtomically(kFileName, text);
}

void resetSettings() { state = SettingsRecord{}; }

}  // namespace settings
