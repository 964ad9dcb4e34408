// The texts of the message panel: the fixed messages with their tunes, and the remarks.
#pragma once

struct PanelText {
    const char* lines[3];  // nullptr: an empty line, which leaves its row as it is
};

struct FixedMessage {
    PanelText text;    // line 1 of message 0 is built from the player's name
    const char* tune;  // nullptr: no tune
};

// The fixed messages, by the situation that shows them.
enum Message : int {
    kMessageGreeting,      // after setup: "Hello, <name>." (built from the player's name)
    kMessageZeroDeclined,  // NO to scoring a zero
    kMessageBoxFilled,     // a click on a box already filled
    kMessageNoThrowsLeft,  // a die or ROLL with no throw left
    kMessageNewTurnDie,    // a die before the turn's first throw
    kMessageNoDiceChosen,  // ROLL with no die selected
    kMessageNewTurnBox,    // a box before the turn's first throw
    kMessageZeroQuestion,  // a score of zero: asked, YES/NO
    kMessageSaveQuestion,  // QUIT in an unfinished game: asked, YES/NO
    kMessageSaving,
    kMessageRetrieving,
    kMessageSlotsFull,     // QUIT when every save slot holds a game
    // A save on QUIT that failed, by what the disk said; the board comes back after it.
    kMessageSaveFailedDiskFull,
    kMessageSaveFailedNoPermission,
    kMessageSaveFailedReadOnly,
    kMessageSaveFailedIoError,
    kMessageSaveFailedOther,
    // A name accepted at setup that PLAYER.CFG could not keep, by what the disk said; shown on the board.
    kMessageNameNotKeptDiskFull,
    kMessageNameNotKeptNoPermission,
    kMessageNameNotKeptReadOnly,
    kMessageNameNotKeptIoError,
    kMessageNameNotKeptOther,
    kMessageNameNotKeptComment,  // a name that starts with ';' would read back as a comment line
    kMessageSavedGameLeft,       // the player's saved game is here, in a directory they may not delete in
    kMessageCoachMissing,        // T, the first time in a run, with no COACH.TBL
    kMessageCoachDamaged,        // T, the first time in a run, with a COACH.TBL that cannot be used
    kMessageCoachLoading,        // T while the front end is still bringing COACH.TBL (the page)
    kMessageCount,
};
extern const FixedMessage kMessages[kMessageCount];

enum Remark {
    kRemarkUpperBox, kRemarkLowerBox, kRemarkTwoPair, kRemarkFourOfAKind, kRemarkLargeStraight,
    kRemarkChance, kRemarkNoThrowsLeft, kRemarkHalfTime, kRemarkMasters, kRemarkNotMasters,
    kRemarkCount,
};
extern const PanelText kRemarks[kRemarkCount];
// Remarks for quintroCount 1..10, then [11] for every count above 10.
extern const PanelText kQuintroRemarks[12];
