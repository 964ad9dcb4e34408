// P and F on the board: the setting turned over and written, and the notice that says so.
#include "board/setting_keys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "board/key_words.h"
#include "board/layout.h"
#include "board/preview.h"
#include "platform/overlay.h"
#include "platform/platform.h"
#include "platform/video_memory.h"
#include "platform/settings.h"

namespace {

constexpr double kNoticeSeconds = 3.0;

// What each setting key turns over, and its notice's words after its key and name (the key table's)
// and on or off: what that does.
struct SettingText {
    SettingKey key;
    const settings::Setting& setting;
    const char* whenOn;
    const char* whenOff;
};

const SettingText kSettingTexts[] = {
    {SettingKey::preview, settings::kPreview, ": an empty box shows what the dice would score there", ""},
    {SettingKey::quickDice, settings::kQuickDice, ": a throw takes half a second", ": the dice roll at their own pace"},
};

const SettingText& textOf(SettingKey which) {
    return *std::find_if(std::begin(kSettingTexts), std::end(kSettingTexts),
                         [which](const SettingText& text) { return text.key == which; });
}

// Why a setting will not be there at the next start.
const char* whyNotKept(settings::Kept kept) {
    switch (kept) {
        case settings::Kept::notRead: return "SETTINGS.CFG could not be read";
        case settings::Kept::tooLarge: return "SETTINGS.CFG would be over 16 KiB";
        default: return "SETTINGS.CFG could not be written";
    }
}

// "P  Preview": the setting's key on the board and its name.
std::string keyAndName(SettingKey which) {
    for (const KeyControl& control : keyControls(KeyPlace::board)) {
        if (control.action.kind != KeyAction::turnSetting || control.action.setting != which) continue;
        std::string name(control.words->name);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return keyName(control.keys.front()) + "  " + name;
    }
    return "";
}

std::string noticeText(const SettingText& text, bool on, settings::Kept kept) {
    std::string line = keyAndName(text.key) + (on ? " on" : " off");
    if (kept != settings::Kept::yes) return line + " for this run only: " + whyNotKept(kept);
    return line + (on ? text.whenOn : text.whenOff);
}

// The notice's end on the monotonic clock; 0 when none is up.
struct NoticeRecord {
    double until = 0;
};
NoticeRecord notice;

}  // namespace

void showBoardNotice(const std::string& text) {
    std::string line = " " + text;
    line.resize(platform::kScreenColumns, ' ');
    std::vector<platform::OverlayCell> cells;
    for (size_t i = 0; i < line.size(); ++i) {
        cells.push_back({kNoticeRow, static_cast<int>(i) + 1, static_cast<uint8_t>(line[i]), static_cast<uint8_t>(kNoticeLook)});
    }
    platform::overlaySet(platform::OverlayLayer::notice, std::move(cells));
    notice.until = platform::monotonicSeconds() + kNoticeSeconds;
}

void turnSetting(SettingKey which) {
    const SettingText& text = textOf(which);
    bool on = !settings::isOn(text.setting);
    showBoardNotice(noticeText(text, on, settings::change(text.setting, on)));
    updatePreview(KeyPlace::board);  // the setting keys are the board's alone
}

int noticeWaitMs(int longest) {
    if (notice.until == 0) return longest;
    double left = notice.until - platform::monotonicSeconds();
    return std::clamp(static_cast<int>(std::ceil(left * 1000.0)), 0, longest);
}

void expireNotice() {
    if (notice.until == 0 || platform::monotonicSeconds() < notice.until) return;
    endNotice();
}

void endNotice() {
    notice = NoticeRecord{};
    platform::overlaySet(platform::OverlayLayer::notice, {});
}
