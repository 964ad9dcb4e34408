// Runs the whole program on the scripted platform in a fresh game directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "platform/scripted/scripted.h"

namespace vortest {

// A temporary game directory holding the built screen images; the test runs inside it.
class GameDirectory {
public:
    GameDirectory();   // creates it, copies the images in, makes it the working directory
    ~GameDirectory();  // back to the old working directory, the directory removed
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;  // "" when missing
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

// Program-start state, an empty script, then startProgram until it ends; gives how it ended.
// The script and chosen dice are set up between resetProgram() and runProgram().
void resetProgram();
scripted::Exit runProgram();
// The next start under the same name (Enter at setup), to its end: the game it plays (a resumed one).
const GameState& startAgain();

// The visible screen as 25 text rows (CP437 shown through the glyph table, UTF-8).
std::string screenRow(int row);
std::string screenText(int row, int column, int length);
int attrAt(int row, int column);

}  // namespace vortest
