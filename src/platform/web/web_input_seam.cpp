// The browser's mouse, touch and keyboard: the page's events into the pointer state and keystrokes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/input_order.h"
#include "platform/platform.h"
#include "platform/sdl/window_input.h"
#include "platform/settings.h"
#include "platform/utf8.h"
#include "platform/video_memory.h"
#include "platform/web/web_page.h"
#include "platform/web/web_state.h"

namespace web {
namespace {

constexpr sdl::Placement kPicture{0, 0, platform::kPictureWidth, platform::kPictureHeight};

bool button(const int* e) {
    Page& p = page();
    int index = sdl::buttonIndex(e[1] + 1);  // the page counts from 0 where SDL counts from 1
    if (index < 0) return false;
    sdl::PointerPixel at = sdl::pointerPixelAt(kPicture, e[2], e[3]);
    p.pointer.moveToPixel(at.x, at.y);
    if (e[0] == kPress || e[0] == kTouch) {
        p.touch = e[0] == kTouch;
        p.fingerLifted = false;
        p.pointer.press(index);
        return true;
    }
    p.fingerLifted = p.touch;
    return p.pointer.release(index);
}

bool typed(char32_t point) {
    std::string text;
    utf8::append(text, point);
    std::vector<std::string> keys = sdl::keystrokesOfText(text.c_str());
    page().keys.insert(page().keys.end(), keys.begin(), keys.end());
    return !keys.empty();
}

// F10: whole multiples or the fitted picture, kept in the settings for the next start.
bool switchScaling() {
    vor_page_whole_multiples(settings::switchWholeMultiples(settings::isOn(settings::kWholeMultiples)));
    return false;
}

bool takeEvent(const int* e) {
    Page& p = page();
    if (e[0] == kPress || e[0] == kTouch || e[0] == kKey || e[0] == kText) p.away = false;
    switch (e[0]) {
        case kMove: {
            sdl::PointerPixel at = sdl::pointerPixelAt(kPicture, e[1], e[2]);
            p.pointer.moveToPixel(at.x, at.y);
            if (e[3] == 0) p.fingerLifted = false;
            return false;
        }
        case kPress:
        case kTouch:
        case kRelease: return button(e);
        case kKey: {
            if (sdl::isScalingKey(e[1])) return switchScaling();
            std::string key = sdl::keystrokeOfKey(e[1], e[2] != 0);
            if (key.empty()) return false;
            p.keys.push_back(key);
            return true;
        }
        case kText: return typed(static_cast<char32_t>(e[1]));
        case kWake: return true;
        case kAway:
            p.away = true;
            return true;
        default: return false;
    }
}

platform::InputKind kindOf(int kind) {
    switch (kind) {
        case kKey:
        case kText: return platform::InputKind::key;
        case kMove:
        case kPress:
        case kTouch:
        case kRelease: return platform::InputKind::pointer;
        default: return platform::InputKind::other;
    }
}

// The page's next event: the one a take-in left for the next, else the oldest queued.
bool nextEvent(std::array<int, 4>& fields) {
    Page& p = page();
    if (!p.eventLeft) return vor_page_next_event(fields.data());
    fields = p.leftEvent;
    p.eventLeft = false;
    return true;
}

}  // namespace

// As far as one wait takes the input in (platform/input_order.h).
bool takeEvents() {
    takeHeardTones();
    bool news = false;
    platform::InputTakeIn take;
    std::array<int, 4> fields{};
    while (nextEvent(fields)) {
        platform::InputKind kind = kindOf(fields[0]);
        if (!take.admits(kind)) {
            page().leftEvent = fields;
            page().eventLeft = true;
            break;
        }
        bool taken = takeEvent(fields.data());
        news = taken || news;
        if (take.endsAfter(kind, taken && kind == platform::InputKind::pointer)) break;
    }
    return news;
}

}  // namespace web

namespace platform {

using namespace web;

int pointerDetect() { return 3; }
bool keyboardPresent() { return true; }
void closeEndsAtOnce(bool) {}  // closing the page ends the game where it stands
bool pageTextShown() { return true; }
void showPageText(const std::string& text, bool inView) { vor_page_text(text.c_str(), inView); }
void pointerSetVisible(bool visible) { page().visible = visible; }
PointerState pointerRead() { return page().pointer.state(); }
bool pointerTouched() { return page().touch; }
bool playerAway() { return page().away; }
void textFieldAt(int row, int column, int width) { vor_page_text_field(row, column, width, cellOffset(row, column)); }

ReleaseReport pointerReadReleases(int button) { return page().pointer.takeReleases(button); }

// A page cannot move the mouse: the game's pointer goes there until the mouse moves.
void pointerWarp(int x, int y) {
    page().pointer.moveToPixel(x, y);
    page().fingerLifted = false;  // the game shows where it put it (a hint)
}

// The arrow keys move the drawn pointer; the mouse's next move takes it back.
void pointerPlace(int x, int y) { pointerWarp(x, y); }

std::string keyPoll() {
    Page& p = page();
    if (p.keys.empty()) return "";
    std::string key = p.keys.front();
    p.keys.pop_front();
    return key;
}

}  // namespace platform
