// The game-run fixture: a fresh game directory and one whole run of the program.
#include "support/game_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "board/screen_reader.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "platform/utf8.h"
#include "screen/cp437.h"
#include "screen/text_screen.h"

namespace fs = std::filesystem;

namespace vortest {

GameDirectory::GameDirectory() {
    std::string pattern = (fs::temp_directory_path() / "vor-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    previous_ = fs::current_path();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(VOR_DATA_DIR, error)) {
        fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
    }
    fs::current_path(path_);
}

GameDirectory::~GameDirectory() {
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(path_, error);
}

void GameDirectory::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(fs::path(path_) / name, std::ios::binary) << bytes;
}

std::string GameDirectory::read(const std::string& name) const {
    std::ifstream in(fs::path(path_) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool GameDirectory::exists(const std::string& name) const { return fs::exists(fs::path(path_) / name); }

void GameDirectory::remove(const std::string& name) const { fs::remove(fs::path(path_) / name); }

void resetProgram() {
    resetProgramState();
    resetScreenReader();
    scripted::reset();
}

scripted::Exit runProgram() {
    try {
        startProgram();
    } catch (const scripted::Exit& exit) {
        return exit;
    }
}

const GameState& startAgain() {
    resetProgram();
    scripted::key("\r");
    runProgram();
    return game;
}

std::string screenText(int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
        utf8::append(text, kCp437ToUnicode[readChar(row, c)]);
    }
    return text;
}

std::string screenRow(int row) { return screenText(row, 1, kScreenColumns); }

int attrAt(int row, int column) { return readAttr(row, column); }

}  // namespace vortest
