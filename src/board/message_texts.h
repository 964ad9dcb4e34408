// The texts of the message panel: the fixed messages with their tunes, and the remarks.
#pragma once

struct PanelText {
    const char* lines[3];  // nullptr: an empty line, which leaves its row as it is
};

struct FixedMessage {
    PanelText text;    // line 1 of message 0 is built from the player's name
    const char* tune;  // nullptr: no tune
};

constexpr int kMessageCount = 11;
extern const FixedMessage kMessages[kMessageCount];

enum Remark {
    kRemarkUpperBox, kRemarkLowerBox, kRemarkTwoPair, kRemarkFourOfAKind, kRemarkLargeStraight,
    kRemarkChance, kRemarkNoThrowsLeft, kRemarkHalfTime, kRemarkMasters, kRemarkNotMasters,
    kRemarkCount,
};
extern const PanelText kRemarks[kRemarkCount];
// Remarks for quintroCount 1..10, then [11] for every count above 10.
extern const PanelText kQuintroRemarks[12];
