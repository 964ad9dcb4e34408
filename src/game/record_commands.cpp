// The record's commands: the player's record read through the store, the review or the statistics printed.
#include "game/record_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/coach_table.h"
#include "files/game_directory.h"
#include "files/player_name.h"
#include "files/record_store.h"
#include "screen/cp437.h"

namespace {

int fail(std::string_view program, std::FILE* err, const std::string& line) {
    std::string text(program);
    text += ": ";
    text += line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), err);
    std::fflush(err);
    return 1;
}

// Standard output closed: said before any file is opened, which would take its number and the text.
std::optional<int> closedOutput(std::string_view program, std::FILE* out, std::FILE* err) {
    if (::fcntl(::fileno(out), F_GETFD) != -1) return std::nullopt;
    return fail(program, err, std::string("cannot write to standard output: ") + std::strerror(EBADF));
}

int print(std::string_view program, const std::string& text, std::FILE* out, std::FILE* err) {
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fflush(out) == 0 && written) return 0;
    int error = errno;
    return fail(program, err, std::string("cannot write to standard output: ") + (error ? std::strerror(error) : "failed"));
}

// The working directory, the home directory shown as "~".
std::string directoryShown() {
    std::vector<char> path(4096);
    if (!::getcwd(path.data(), path.size())) return "this directory";
    std::string here = path.data();
    const char* home = std::getenv("HOME");
    std::string h = home ? home : "";
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    if (h.size() > 1 && (here == h || here.rfind(h + "/", 0) == 0)) here = std::string(1, '~').append(here, h.size());
    return here;
}

std::string noGameYet(const std::string& player) {
    return "finished game of " + shownText(player) + "'s yet in " + directoryShown();
}

// The player's record and the coach's table, or the line that says why not; `none` when there is
// no finished game.
std::optional<std::string> load(const std::string& player, bool& none) {
    RecordLook look = openRecordAfresh(player);
    if (look == RecordLook::unreadable)
        return "cannot read the record " + recordFile() + "; the next game keeps it aside and begins a new one";
    none = look == RecordLook::none || finishedGameCount() == 0;
    if (none) return std::nullopt;
    if (!coachTable())
        return std::string("the coach's table ") + kCoachTableFile +
               (coachTableStatus() == CoachTableStatus::missing ? " is missing" : " is damaged");
    return std::nullopt;
}

std::string games(int n) { return std::to_string(n) + (n == 1 ? " finished game" : " finished games"); }

}  // namespace

std::optional<std::string> findFinishedGame(const std::string& player, int n, std::optional<ReviewedGame>& found) {
    bool none = false;
    if (std::optional<std::string> why = load(player, none)) return why;
    if (none) return "no " + noGameYet(player);
    int finished = finishedGameCount();
    if (n > finished) return shownText(player) + "'s record holds " + games(finished) + ", not " + std::to_string(n);
    found = reviewFinishedGame(n);
    if (!found) return "cannot read the record " + recordFile();
    return std::nullopt;
}

int reviewCommand(std::string_view program, int n, std::FILE* out, std::FILE* err) {
    if (std::optional<int> closed = closedOutput(program, out, err)) return *closed;
    std::optional<ReviewedGame> reviewed;
    if (std::optional<std::string> why = findFinishedGame(readConfiguredName(), n, reviewed)) return fail(program, err, *why);
    return print(program, shownText(reviewText(reviewed->game, reviewed->review)), out, err);
}

int replayCheck(std::string_view program, int n, std::FILE* err) {
    std::optional<ReviewedGame> reviewed;
    if (std::optional<std::string> why = findFinishedGame(readConfiguredName(), n, reviewed)) return fail(program, err, *why);
    return 0;
}

int statsCommand(std::string_view program, const std::optional<std::string>& player, std::FILE* out, std::FILE* err) {
    if (std::optional<int> closed = closedOutput(program, out, err)) return *closed;
    // A name typed in UTF-8 is the game's CP437 name, cut to the length the game plays it at.
    std::string name = player ? cp437(*player).substr(0, kPlayerNameLength) : readConfiguredName();
    bool none = false;
    if (std::optional<std::string> why = load(name, none)) return fail(program, err, *why);
    if (none) return print(program, "No " + noGameYet(name) + ".\n", out, err);
    std::vector<GameReview> figures = finishedGameFigures(mayWriteGameDirectory());
    return print(program, shownText(statsText(storedRecord(), figures)), out, err);
}
