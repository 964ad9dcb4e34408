// The usage text, the version line and the usage error of vor and vor-sdl.
#include "game/command_line.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "board/key_words.h"
#include "game/record_commands.h"

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kAboutPlay =
    "VOR, the dice game of five dice and a score card of three columns: vor plays it\n"
    "in this terminal (80x25 or larger; without mouse reporting, by keys), vor-sdl in\n"
    "a window of its own (F11 or Alt+Enter: full screen; F10: the picture by whole\n"
    "multiples or as large as fits, kept in SETTINGS.CFG as whole-multiples).\n"
    "\n"
    "Mouse: click the dice to throw again (a double frame), ROLL to throw them, an\n"
    "       empty box of the card to score the dice there, and the buttons.\n";

constexpr std::string_view kAboutFiles =
    "\n"
    "The game directory, $XDG_DATA_HOME/vor (by default ~/.local/share/vor), holds\n"
    "your name in PLAYER.CFG, the settings P and F in SETTINGS.CFG, the masters\n"
    "table SCORES.DAT, saved games and the screen images.\n"
    "\n"
    "  --screen-reader    vor: the cursor shown where a screen reader should read\n"
    "                     (the box after an arrow, a message, the dice after a\n"
    "                     throw); or the line \"screen-reader on\" in SETTINGS.CFG\n"
    "  --whole-multiples  vor-sdl: scale the picture by whole multiples alone (every\n"
    "                     pixel square), not as large as fits, for this run\n"
    "  --review [N]       the coach's review of your Nth last finished game (1, the\n"
    "                     last, by default): each decision beside the coach's, with\n"
    "                     the estimated loss in expected final score\n"
    "  --stats [--player NAME]  your record (or NAME's): scores, columns, bonuses,\n"
    "                     Quintros and the estimated loss per decision\n"
    "  --replay [N]       your Nth last finished game on the board, decision by\n"
    "                     decision: Right, N next; Left, P back; Home, End; T the\n"
    "                     coach's choice; Q leave (V on the board: the last game)\n"
    "  --help             show this text and exit\n"
    "  --version          show the version and exit\n";

constexpr std::string_view kUsage = " [--screen-reader] [--whole-multiples] | --help | --version\n";

// Sets the game's option `argument` in `options`; false when it is none of them, or given twice.
bool takeGameOption(std::string_view argument, GameOptions& options) {
    bool GameOptions::*flag = argument == "--screen-reader"     ? &GameOptions::screenReader
                              : argument == "--whole-multiples" ? &GameOptions::wholeMultiples
                                                                : nullptr;
    if (!flag || options.*flag) return false;
    options.*flag = true;
    return true;
}
constexpr std::string_view kRecordUsage = " --review [N] | --stats [--player NAME] | --replay [N]\n";

// Writes every piece to `stream` and flushes it; false when any of it could not be written.
bool writeAll(std::FILE* stream, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        if (std::fwrite(piece.data(), 1, piece.size(), stream) != piece.size()) return false;
    }
    return std::fflush(stream) == 0;
}

// A whole number of 1 or more, in plain digits.
bool positive(std::string_view text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1;
}

std::string_view programName(int argc, const char* const* argv) {
    std::string_view path = argc > 0 && argv[0] && *argv[0] ? argv[0] : "vor";
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<int> answerArguments(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                                   GameOptions* options) {
    if (argc <= 1) return std::nullopt;
    std::string_view name = programName(argc, argv);
    std::string_view first = argv[1];
    GameOptions taken;
    int at = 1;
    while (at < argc && takeGameOption(argv[at], taken)) ++at;
    if (at == argc) {
        if (options) *options = taken;
        return std::nullopt;
    }
    if (argc == 2 && first == "--help") {
        std::string keys = keysUsage("Keys:", KeyPlace::board) + keysUsage("Help:", KeyPlace::help);
        return writeAll(out, {"Usage: ", name, kUsage, "       ", name, kRecordUsage, "\n", kAboutPlay, keys, kAboutFiles})
                   ? 0
                   : 1;
    }
    if (argc == 2 && first == "--version") {
        return writeAll(out, {"VOR ", VOR_VERSION, "\n"}) ? 0 : 1;
    }
    if ((first == "--review" || first == "--replay") && argc <= 3) {
        int n = 1;
        if (argc == 3 && !positive(argv[2], n)) {
            writeAll(err, {name, ": ", first, " takes the number of a finished game (1, the last, or more), not '", argv[2], "'\n"});
            return 1;
        }
        if (first == "--review") return reviewCommand(name, n, out, err);
        if (int status = replayCheck(name, n, err)) return status;
        if (options) options->replay = n;
        return std::nullopt;
    }
    if (first == "--stats" && (argc == 2 || (argc == 4 && std::string_view(argv[2]) == "--player"))) {
        std::optional<std::string> player;
        if (argc == 4) player = argv[3];
        return statsCommand(name, player, out, err);
    }
    // The first argument that cannot stand where it is: an unknown one, or anything after a known one.
    bool known = first == "--help" || first == "--version" || first == "--review" || first == "--stats" || first == "--replay";
    int used = first == "--review" || first == "--replay" ? 2
               : first == "--stats" && argc > 3 && std::string_view(argv[2]) == "--player" ? 3 : 1;
    std::string_view wrong = at > 1 ? argv[at] : known ? argv[used + 1 < argc ? used + 1 : argc - 1] : first;
    writeAll(err, {name, ": unexpected argument '", wrong, "'\nUsage: ", name, kUsage, "       ", name, kRecordUsage});
    return kUsageError;
}
