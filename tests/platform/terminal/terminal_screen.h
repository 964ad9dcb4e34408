// What a terminal shows after the program's bytes: the cells' characters, as a player reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vortest {

// Follows cursor positioning, cursor forward, erasing the page and text; colours and modes are
// passed over. Bytes may come in any pieces: a sequence cut short waits for the rest.
class TerminalScreen {
public:
    TerminalScreen(int columns = 80, int rows = 25);
    void feed(std::string_view bytes);
    // The characters (UTF-8) of `count` cells of `row` from `column`, both counted from 1.
    std::string text(int row, int column, int count) const;

private:
    size_t takeSequence(std::string_view bytes);  // bytes used, 0 when incomplete
    void put(std::string glyph);
    int columns_, rows_;
    int row_ = 1, column_ = 1;
    std::vector<std::string> cells_;
    std::string pending_;
};

}  // namespace vortest
