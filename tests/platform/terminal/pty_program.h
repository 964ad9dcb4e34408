// The terminal program run in a pseudo-terminal of a given size, in a game directory of its own.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal/terminal_screen.h"
#include "support/scratch_directory.h"

namespace vortest {

// A plain screen image: the 7-byte header and 16384 bytes of video memory.
std::string screenImage(const std::vector<uint8_t>& video);
// Video memory with `codes` at row 1 from column 1, all in `attribute`.
std::vector<uint8_t> videoWith(const std::vector<uint8_t>& codes, uint8_t attribute);

// The bytes a terminal sends for a left click (press and release) at a cell.
std::string clickAt(int row, int column);

class PtyProgram;
// At the setup screen: accepts the offered name, clicks ROLL and waits until the throw has ended.
void acceptNameAndThrow(PtyProgram& program);
// Whether the panel shows the five-of-a-kind title: one throw in 1296 is a Quintro, whose tunes play
// first, whose title then blinks in the panel (the program is never idle) and stays there in place of
// the remark of the box scored. A test that needs an ordinary throw skips then, with this reason.
bool showsQuintroTitle(PtyProgram& program);
constexpr const char* kQuintroThrown = "the throw was a Quintro";

class PtyProgram {
public:
    PtyProgram();   // a temporary directory with blank SETUP.IMG and MAIN.IMG
    ~PtyProgram();  // the program killed if still running, the directory removed
    void write(const std::string& name, const std::string& bytes) const;
    void copyGameImages() const;  // the built screen images in place of the blank ones
    void remove(const std::string& name) const;
    // Runs in `other`'s game directory instead of a fresh one (which `other` removes).
    void shareDirectoryOf(const PtyProgram& other);

    // Answer to the mouse query; empty: no answer at all.
    std::string mouseAnswer = "\x1b[?1000;2$y";
    // Answer to the cursor position asked after the start's two-byte character: a terminal that
    // decodes UTF-8 moved one cell; empty: no answer at all.
    std::string cursorAnswer = "\x1b[2;2R";
    const char* colorterm = nullptr;  // COLORTERM of the program, unset when null
    const char* binary = VOR_BINARY;  // the program run: the terminal program unless told
    std::vector<std::string> arguments;  // given to it after its name
    // Variables set for the program (a null value unsets it).
    std::vector<std::pair<std::string, const char*>> environment;

    // Runs the program as a shell runs a job: in a process group of its own in the terminal's
    // foreground, under a parent in the terminal's session, so that the terminal's suspend character
    // and SIGTSTP can stop it. Signals then go to the program, not to that parent.
    bool asJob = false;
    // False: the terminal stops reading what the program writes, and what is sent to it is sent
    // without waiting (bytes it has no room for are lost), until it is set again.
    bool reading = true;
    // The user the program runs as (a test run by root only); 0: the test's own.
    uid_t user = 0;

    void start(int columns = 80, int rows = 25);
    void resize(int columns, int rows);
    void send(std::string_view bytes);
    void signal(int number);
    void closeTerminal();  // the terminal window closed: the program's side reads its end
    // Reads what the program writes until `text` has come (after `from`); false after `seconds`.
    bool waitFor(std::string_view text, double seconds = 5.0, size_t from = 0);
    // Reads what the program writes until `holds()` does (it may look at output()); false after `seconds`.
    bool waitUntil(const std::function<bool()>& holds, double seconds = 5.0);
    // Reads what the program writes until the terminal's `row` (from 1) shows `text`; false after `seconds`.
    bool waitForRow(int row, std::string_view text, double seconds = 5.0);
    // Reads until the program has ended; its wait status, or -1 after `seconds` (it is then killed).
    int waitForEnd(double seconds = 8.0);
    // Reads until the program waits for the player: it sleeps in its wait with no deadline near, has
    // taken in all that was sent to it, and nothing more has come from it; false after `seconds`, or
    // at once when it has ended. (A screen with blinking cells is never idle: its blink has deadlines.)
    // On a loaded machine the first sound's device may take seconds to open, and the game waits on it.
    bool waitForIdle(double seconds = 15.0);
    // The same for several programs at once: until each is idle or has ended; false after `seconds`
    // (and standard error says where the one that was not idle was last seen).
    static bool waitForIdle(const std::vector<PtyProgram*>& programs, double seconds = 15.0);
    // Reads until the program has taken in all that was sent to it; false after `seconds`.
    bool waitForInputTaken(double seconds = 5.0);
    // Reads for `seconds`, whatever comes.
    void readFor(double seconds);
    const std::string& output() const { return output_; }
    pid_t pid() const { return program_; }
    // The program's state letter in /proc ('T' stopped, 'S' sleeping...); '?' when it has gone.
    char state() const { return stateOf(program_); }
    static char stateOf(pid_t pid);
    // Waits until the program's state is `wanted`; false after `seconds`.
    bool waitForState(char wanted, double seconds = 5.0);
    // The terminal's modes now, and the ones it had before the program started.
    termios modes() const;
    const termios& modesAtStart() const { return modesAtStart_; }
    const std::string& directory() const { return directory_; }

private:
    void pump(int timeoutMs);
    bool waitsLong();
    int unread() const;
    std::string directory_;
    vortest::ScratchDirectory home_;  // HOME of the program: what libraries keep of their own
    bool ownsDirectory_ = true;
    pid_t child_ = -1;
    int endStatus_ = -1;  // the wait status once it has ended
    pid_t program_ = -1;  // the program itself: the child, or the job's process under it
    termios modesAtStart_{};
    int master_ = -1;
    int slave_ = -1;  // the program's side, held open to see what it has not read yet
    std::string lastCall_;  // the program's system call as /proc last showed it
    bool answered_ = false;
    bool cursorAnswered_ = false;
    std::string output_;
    TerminalScreen screen_;
    size_t shownUpTo_ = 0;  // the output fed to screen_
};

}  // namespace vortest
