// Keys typed ahead of the game: a held key and a paste stay bounded, and the newest key is always kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/input_queue.h"
#include "platform/type_ahead.h"

namespace {

std::string joined(const std::deque<std::string>& keys) {
    std::string all;
    for (const std::string& key : keys) all += key;
    return all;
}

// Text without a key repeated in a row.
std::string paste(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

TEST(TypeAhead, HeldKeysAndPastesAreBoundedAndTheLastKeyIsKept) {
    struct Case {
        const char* name;
        std::string typed;
        std::string queued;
    };
    const Case cases[] = {
        {"keys as typed", "ab1q", "ab1q"},
        {"a held key keeps its newest repeats", std::string(90, '1') + "Q", "11Q"},
        {"repeats apart are each kept", "1x1x11", "1x1x11"},
        {"a paste keeps its newest keys", paste(1000) + "\r", paste(1000).substr(1000 - platform::kTypeAheadKeys) + "\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<std::string> keys;
        for (char key : c.typed) platform::admitKey(keys, std::string(1, key));
        EXPECT_EQ(joined(keys), c.queued.substr(c.queued.size() > platform::kTypeAheadKeys
                                                    ? c.queued.size() - platform::kTypeAheadKeys : 0));
    }
}

// The terminal's decoded events: keys bounded the same way, a flood of motion kept as its last report,
// and no click ever dropped.
TEST(TypeAhead, TerminalEventsKeepEveryButtonAndTheLastMotion) {
    terminal::InputQueue queue;
    std::vector<terminal::InputEvent> events;
    terminal::InputDecoder decoder;
    std::string flood;
    for (int i = 0; i < 5000; ++i) flood += "\x1b[<35;" + std::to_string(1 + i % 80) + ";13M";
    flood += "\x1b[<0;70;13M\x1b[<0;70;13m" + std::string(100000, 'x') + "q";
    terminal::decodeBytes(decoder, flood, 0, events);
    for (const terminal::InputEvent& event : events) terminal::queueEvent(queue, event);
    ASSERT_EQ(queue.events.size(), 6u);
    EXPECT_EQ(queue.events[0].kind, terminal::EventKind::motion);
    EXPECT_EQ(queue.events[1].kind, terminal::EventKind::press);
    EXPECT_EQ(queue.events[2].kind, terminal::EventKind::release);
    EXPECT_EQ(queue.events[5].key, "q");
    while (!queue.events.empty()) terminal::takeIn(queue);
    EXPECT_EQ(joined(queue.keys), "xxq");
}

}  // namespace
