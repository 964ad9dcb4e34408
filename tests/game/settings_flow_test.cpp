// P and F on the board, end to end on the scripted platform: the preview drawn over the picture
// with video memory untouched, the quick dice on the virtual clock, the notice, and SETTINGS.CFG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keystrokes.h"
#include "platform/scripted/scripted.h"
#include "platform/settings.h"
#include "support/game_run.h"
#include "support/write_faults.h"

namespace {

constexpr int kVisible = 4000;

std::string cellsOf(const uint8_t* page, int row, int column, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(page[((row - 1) * 80 + column - 1 + i) * 2]);
    return text;
}
int lookOf(const uint8_t* page, int row, int column) { return page[((row - 1) * 80 + column - 1) * 2 + 1]; }

// The dice's faces (rows 8..10, the five dice) as one text.
std::string diceCells(const uint8_t* page) {
    std::string faces;
    for (int row = 8; row <= 10; ++row) faces += cellsOf(page, row, 39, 40);
    return faces;
}

// Every refresh of a run: its virtual time, what the display drew, and video memory.
struct Refresh {
    double time;
    std::vector<uint8_t> picture, video;
};

class SettingKeys : public testing::Test {
protected:
    // A fresh run with SETTINGS.CFG holding `file` (none when null), every refresh recorded.
    void startRun(const char* file) {
        vortest::resetProgram();
        refreshes.clear();
        dir.remove(settings::kFileName);
        if (file) dir.write(settings::kFileName, file);
        scripted::watchRefreshes([this](const uint8_t* video) {
            const uint8_t* picture = scripted::shownPicture();
            refreshes.push_back({scripted::now(), std::vector<uint8_t>(picture, picture + kVisible),
                                 std::vector<uint8_t>(video, video + kVisible)});
        });
    }
    // The last refresh at or before `time`.
    const Refresh& at(double time) const {
        size_t i = 0;
        while (i + 1 < refreshes.size() && refreshes[i + 1].time <= time) ++i;
        return refreshes.at(i);
    }
    vortest::GameDirectory dir;
    std::vector<Refresh> refreshes;
};

// The preview's cells come over the picture while the pointer rests on an empty box after a
// throw; video memory is byte for byte what it is with the preview off.
TEST_F(SettingKeys, ThePreviewIsDrawnOverThePictureAndNeverIntoVideoMemory) {
    auto play = [this](bool preview) {
        startRun(preview ? "preview on\r\n" : nullptr);
        scripted::type("\r");
        scripted::queueDieFaces({2, 2, 5, 5, 5});
        scripted::key("r", 1);
        scripted::move(20, 22, 6);   // Chance: 19
        scripted::move(16, 22, 1);   // Full House: 25
        scripted::move(14, 27, 1);   // Three of a Kind, column 2: 19
        scripted::move(19, 32, 1);   // Quintro, column 3: 0
        scripted::move(5, 60, 1);    // off the card
        scripted::move(3, 23, 1);    // Ones, right cell: 0
        scripted::key(std::string(keystroke::kUp), 1);  // up from Ones, round to Chance: 19
        scripted::click(4, 22, 0, 1);  // Twos: scored, 4
        scripted::move(4, 23, 1);    // a filled box
        scripted::move(5, 22, 1);    // Threes, before this turn's throw
        vortest::runProgram();
        return refreshes;
    };
    std::vector<Refresh> without = play(false), with = play(true);  // the run with the preview stays recorded
    ASSERT_GT(with.back().time, 15.5) << "the run ended early";
    ASSERT_EQ(with.size(), without.size());
    for (size_t i = 0; i < with.size(); ++i) ASSERT_EQ(with[i].video, without[i].video) << "refresh " << i;

    const struct {
        double time;
        int row, column;
        const char* shown;
        bool preview;
    } cases[] = {
        {7.5, 20, 22, "19", true}, {8.5, 16, 22, "25", true}, {9.5, 14, 27, "19", true},
        {10.5, 19, 32, " 0", true}, {11.5, 19, 32, "__", false}, {12.5, 3, 22, " 0", true},
        {13.5, 20, 22, "19", true}, {14.9, 4, 22, " 4", false}, {15.5, 5, 22, "__", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const Refresh& r = at(c.time);
        EXPECT_EQ(cellsOf(r.picture.data(), c.row, c.column, 2), c.shown);
        EXPECT_EQ(lookOf(r.picture.data(), c.row, c.column) == 2 + 16 * 7, c.preview);
        EXPECT_EQ(cellsOf(r.video.data(), c.row, c.column, 2), c.preview ? "__" : c.shown);
    }
}

// From the key to the last face drawn a throw of five dice takes at most half a second with quick
// dice, through the same faces in the same order, and its tunes in proportion; off, as written.
TEST_F(SettingKeys, QuickDiceThrowInHalfASecondThroughTheSameFaces) {
    struct Run {
        double seconds;
        std::vector<std::string> faces;
        int toneSteps = 0;
    };
    auto play = [this](const char* file) {
        startRun(file);
        scripted::type("\r");
        scripted::queueDieFaces({1, 2, 3, 4, 5});
        scripted::key("r", 1);
        vortest::runProgram();
        Run run;
        double lastFace = -1;
        for (const Refresh& r : refreshes) {
            std::string faces = diceCells(r.picture.data());
            if (run.faces.empty() || run.faces.back() != faces) {
                if (!run.faces.empty()) lastFace = r.time;
                run.faces.push_back(faces);
            }
        }
        run.seconds = lastFace - 1.0;
        for (const scripted::Tone& tone : scripted::tones()) {
            if (tone.start >= 1.0 && tone.start < lastFace) run.toneSteps += tone.steps;  // the click and the tunes
        }
        return run;
    };
    Run quick = play("quick-dice on\r\n"), full = play(nullptr);
    EXPECT_LE(quick.seconds, 0.5);
    EXPECT_GT(full.seconds, 2.5);
    EXPECT_EQ(quick.faces, full.faces);
    EXPECT_GT(quick.toneSteps, 0);
    EXPECT_LT(quick.toneSteps * 4, full.toneSteps);
}

// A key turns its setting over and keeps it in SETTINGS.CFG; a notice over the bottom row says what
// it is now, for a few seconds, while video memory keeps the board's own row.
TEST_F(SettingKeys, AKeyTurnsItsSettingOverKeepsItAndANoticeSaysSoForAMoment) {
    const struct {
        const char* key;
        const char* before;  // SETTINGS.CFG; null: none
        const char* notice;
        const char* line;    // in SETTINGS.CFG after it
    } cases[] = {
        {"p", nullptr, " P  Preview on", "preview on"},
        {"P", "preview on\r\n", " P  Preview off", "preview off"},
        {"f", "; mine\r\n", " F  Quick dice on", "quick-dice on"},
        {"F", "quick-dice on\r\n", " F  Quick dice off", "quick-dice off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        startRun(c.before);
        scripted::type("\r");
        scripted::key(c.key, 1);
        scripted::move(5, 60, 1);
        scripted::move(5, 61, 3);
        vortest::runProgram();
        std::string notice = c.notice;
        const Refresh& soon = at(2.5);
        EXPECT_EQ(cellsOf(soon.picture.data(), 25, 1, static_cast<int>(notice.size())), notice);
        EXPECT_EQ(cellsOf(soon.video.data(), 25, 1, 80), cellsOf(at(0.5).video.data(), 25, 1, 80));
        EXPECT_EQ(cellsOf(at(5.5).picture.data(), 25, 1, 80), cellsOf(soon.video.data(), 25, 1, 80))
            << "the notice did not go";
        EXPECT_NE(dir.read(settings::kFileName).find(std::string(c.line) + "\r\n"), std::string::npos);
        if (c.before && c.before[0] == ';') {
            EXPECT_EQ(dir.read(settings::kFileName).rfind("; mine\r\n", 0), 0u) << "the player's line was lost";
        }
    }
}

// A setting that SETTINGS.CFG cannot keep holds for this run, and the notice says so; the file is left
// as it was. A byte-order mark before the first line reads and stays.
TEST_F(SettingKeys, TheNoticeSaysWhenTheSettingIsForThisRunOnly) {
    const std::string full = std::string(16384 - 17, ';') + "\r\nquick-dice on\r\n";  // 16384 bytes
    const std::string over = "preview off\r\n" + std::string(16384, ';');
    const struct {
        const char* what;
        std::string before;  // SETTINGS.CFG; empty: none
        bool writesFail;
        const char* key;
        std::string notice, after;
    } cases[] = {
        {"unwritable", "", true, "p", " P  Preview on for this run only: SETTINGS.CFG could not be written", ""},
        {"at the reader's limit", full, false, "f",
         " F  Quick dice off for this run only: SETTINGS.CFG would be over 16 KiB", full},
        {"over the reader's limit", over, false, "p", " P  Preview on for this run only: SETTINGS.CFG could not be read",
         over},
        {"with a byte-order mark", "\xEF\xBB\xBFpreview on\r\n", false, "p", " P  Preview off",
         "\xEF\xBB\xBFpreview off\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startRun(c.before.empty() ? nullptr : c.before.c_str());
        failFileWritesForTest(c.writesFail);
        scripted::type("\r");
        scripted::key(c.key, 1);
        scripted::move(5, 60, 1);
        vortest::runProgram();
        failFileWritesForTest(false);
        const Refresh& soon = at(2.5);
        EXPECT_EQ(cellsOf(soon.picture.data(), 25, 1, 80), c.notice + std::string(80 - c.notice.size(), ' '));
        EXPECT_EQ(dir.exists(settings::kFileName) ? dir.read(settings::kFileName) : "", c.after);
    }
}

// A click takes the notice away at once: what it does may change the screen under the notice.
TEST_F(SettingKeys, AClickTakesTheNoticeAway) {
    startRun(nullptr);
    scripted::type("\r");
    scripted::key("f", 1);
    scripted::click(5, 60, 0, 1);  // nothing there
    scripted::move(5, 61, 0.5);
    vortest::runProgram();
    EXPECT_NE(cellsOf(at(1.5).picture.data(), 25, 1, 80), cellsOf(at(1.5).video.data(), 25, 1, 80));
    const Refresh& after = at(2.6);  // the click at 2, well within the notice's three seconds
    EXPECT_EQ(cellsOf(after.picture.data(), 25, 1, 80), cellsOf(after.video.data(), 25, 1, 80));
}

}  // namespace
