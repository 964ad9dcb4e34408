// A fresh game board for unit tests: program-start state, a mouse, an empty card drawn by the tally.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "board/target.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "platform/scripted/scripted.h"
#include "rules/tally.h"
#include "screen/pointer.h"
#include "support/game_run.h"

namespace vortest {

// Screen cells of the elements clicked in tests.
constexpr int kYesRow = 22, kYesColumn = 43;
constexpr int kNoRow = 22, kNoColumn = 53;

inline int boxScreenRow(int row) { return row <= 6 ? row + 2 : row + 6; }
inline int boxScreenColumn(int column) { return 5 * column + 17; }

// The 40 cells of panel row 16, 17 or 18.
inline std::string panelLine(int row) { return screenText(row, 39, 40); }

class Board : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        pointerReset();
        newGame();  // an empty card, drawn by the tally
    }

    static void setDice(std::initializer_list<int> faces) {
        int die = 1;
        for (int face : faces) game.dice[die++] = static_cast<int16_t>(face);
    }

    // Clicks the box as the main loop would, after a throw that left `rollsLeft`.
    static void clickBox(int row, int column) {
        dispatchTarget(hitTest(boxScreenRow(row), boxScreenColumn(column)));
    }

    // Runs an action; false when it waited for the player beyond the end of the script.
    static bool finishes(const std::function<void()>& action) {
        try {
            action();
        } catch (const scripted::Exit&) {
            return false;
        }
        return true;
    }

    GameDirectory dir;  // the end of a game writes SCORES.DAT into the working directory
};

}  // namespace vortest
