// Taking decoded events in: the button mask of a text-mode driver, release counts, one button change at a time.
#include <gtest/gtest.h>

#include "platform/terminal/input_queue.h"

namespace {

using terminal::EventKind;
using terminal::InputQueue;

// The decoder lives for one call only, so `bytes` must hold whole sequences. The events go behind
// those already queued, which lets a test feed again between two takeIn calls.
void feed(InputQueue& queue, std::string_view bytes) {
    terminal::InputDecoder decoder;
    std::vector<terminal::InputEvent> events;
    terminal::decodeBytes(decoder, bytes, 0, events);
    queue.events.insert(queue.events.end(), events.begin(), events.end());
}

TEST(InputQueue, TerminalButtonsSetTheDriversMaskBits) {
    struct Case {
        const char* press;
        int mask;
    };
    // Reports number the buttons left, middle, right as 0, 1, 2, while the mask has left 1, right
    // 2, middle 4. Middle and right therefore change places. In the X10 report '"' is 34, less 32
    // is button 2, the right one.
    const Case cases[] = {{"\x1b[<0;1;1M", 1}, {"\x1b[<1;1;1M", 4}, {"\x1b[<2;1;1M", 2}, {"\x1b[M\"!!", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        InputQueue queue;
        feed(queue, c.press);
        terminal::takeIn(queue);
        EXPECT_EQ(queue.pointer.buttons, c.mask);
    }
}

TEST(InputQueue, CellIsThePixelOfItsTopLeftCornerKeptOnTheScreen) {
    InputQueue queue;
    feed(queue, "\x1b[<35;70;13M");
    terminal::takeIn(queue);
    // A cell is 8 pixels each way and counts from 1, so column 70 begins at 552 and row 13 at 96.
    EXPECT_EQ(queue.pointer.x, 8 * 69);
    EXPECT_EQ(queue.pointer.y, 8 * 12);
    feed(queue, "\x1b[<35;120;40M");
    terminal::takeIn(queue);
    // Column 120 would be 952; it is held at 632, the start of column 80, and row 40 at 192, the
    // start of row 25.
    EXPECT_EQ(queue.pointer.x, 632);
    EXPECT_EQ(queue.pointer.y, 192);
}

// With the page centred in a larger terminal, mouse cells count from its top left corner, and
// places beside the page are taken to its nearest edge.
TEST(InputQueue, CellsCountFromThePageOffset) {
    InputQueue queue;
    // The offset is 10 columns and 2 rows: cell 80;15 is cell 70;13 of the page, and 100;30 lies
    // beyond its edges, so it gives the last cell.
    queue.offset = terminal::pageOffsetFor(100, 30);
    const struct {
        const char* motion;
        int x, y;
    } cases[] = {{"\x1b[<35;80;15M", 8 * 69, 8 * 12}, {"\x1b[<35;11;3M", 0, 0}, {"\x1b[<35;5;1M", 0, 0},
                 {"\x1b[<35;100;30M", 632, 192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.motion));
        feed(queue, c.motion);
        terminal::takeIn(queue);
        EXPECT_EQ(queue.pointer.x, c.x);
        EXPECT_EQ(queue.pointer.y, c.y);
    }
}

// Someone polling the state would miss a click whose press and release were taken in together. So
// takeIn stops after one button change and leaves the later events queued, here the second motion
// and the release.
TEST(InputQueue, PressAndReleaseArrivingTogetherAreSeenOneAfterTheOther) {
    InputQueue queue;
    feed(queue, "\x1b[<35;10;5M\x1b[<0;70;13M\x1b[<35;71;13M\x1b[<0;71;13m");
    terminal::takeIn(queue);
    EXPECT_EQ(queue.pointer.buttons, 1);
    EXPECT_EQ(queue.pointer.x, 8 * 69);  // where the button went down
    terminal::takeIn(queue);
    EXPECT_EQ(queue.pointer.buttons, 0);
    EXPECT_TRUE(queue.events.empty());
    platform::ReleaseReport releases = queue.pointer.takeReleases(0);
    EXPECT_EQ(releases.count, 1);
    EXPECT_EQ(releases.x, 8 * 70);
    EXPECT_EQ(releases.y, 8 * 12);
    // Taking the releases also clears their count.
    EXPECT_EQ(queue.pointer.takeReleases(0).count, 0);
}

// Keys typed together stay together; a pointer event after a key waits for the next take-in, so
// that the key is read with the pointer where it was when the key came.
TEST(InputQueue, APointerEventAfterAKeyWaitsForTheNextTakeIn) {
    InputQueue queue;
    feed(queue, "\x1b[<35;10;5Mab\r\x1b[<35;50;5Mc\x1b[<0;60;5M");
    const struct {
        std::deque<std::string> keys;
        int x;
    } takes[] = {{{"a", "b", "\r"}, 8 * 9}, {{"c"}, 8 * 49}, {{}, 8 * 59}};
    for (const auto& take : takes) {
        terminal::takeIn(queue);
        EXPECT_EQ(queue.keys, take.keys);
        EXPECT_EQ(queue.pointer.x, take.x);
        queue.keys.clear();
    }
    EXPECT_TRUE(queue.events.empty());
}

TEST(InputQueue, ReleasesAreCountedPerButton) {
    InputQueue queue;
    feed(queue, "\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<2;2;1M\x1b[<0;3;1M\x1b[<0;3;1m\x1b[<2;4;1m\x1b[<1;1;1m");
    // Seven events with at most one button change each are used up by eight calls.
    for (int step = 0; step < 8; ++step) terminal::takeIn(queue);
    EXPECT_EQ(queue.pointer.takeReleases(0).count, 2);
    // takeReleases counts buttons in the order of the mask bits: 0 left, 1 right, 2 middle.
    platform::ReleaseReport right = queue.pointer.takeReleases(1);
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(right.x, 24);
    EXPECT_EQ(queue.pointer.takeReleases(2).count, 0);  // the middle one was never down
}

// An X10 release does not say which button went up, so the third takeIn lifts both and counts a
// release for each.
TEST(InputQueue, X10ReleaseLiftsEveryHeldButton) {
    InputQueue queue;
    feed(queue, "\x1b[M !!\x1b[M\"!!\x1b[M#!!");
    for (int step = 0; step < 3; ++step) terminal::takeIn(queue);
    EXPECT_EQ(queue.pointer.buttons, 0);
    EXPECT_EQ(queue.pointer.takeReleases(0).count, 1);
    EXPECT_EQ(queue.pointer.takeReleases(1).count, 1);
}

TEST(InputQueue, KeysWaitForThePollInOrder) {
    InputQueue queue;
    feed(queue, "ab\x1b[A\r");
    terminal::takeIn(queue);
    // One call takes all four keys, as no button change stops it. The arrow's string needs its
    // length given because it begins with a NUL.
    EXPECT_EQ(queue.keys, (std::deque<std::string>{"a", "b", std::string("\0H", 2), "\r"}));
}

}  // namespace
