// The ends: LASTSCRN.IMG removed, the farewell or the error line on a cleared screen, the process ended.
#include "core/program_end.h"

#include <string>

#include "core/clock_wait.h"
#include "core/error_policy.h"
#include "core/game_files.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/spoken_screen.h"
#include "screen/pointer.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

constexpr const char* kFarewell = "Thank you for playing VOR.";
constexpr const char* kImageError = "Error: Image file not found.";

// For the program: what start-up registered for the ends.
struct EndsRecord {
    HangUpSave hangUpSave = nullptr;
};
EndsRecord ends;

// Usually there is no LASTSCRN.IMG left to delete; the policy passes that over.
void deleteLastScreen() {
    FileStatus deleted = deleteFile(kLastScreenFile);
    if (deleted != FileStatus::ok) handleError(failureOf(deleted), Operation::endProgram);
}

// The bottom row lies outside the cleared area; the farewell takes the key line away too, so that
// it stands alone.
enum class BottomRow { kept, cleared };

[[noreturn]] void farewellEnd(const char* line, BottomRow bottom) {
    setColors(palette::white, palette::black);
    clearScreen();
    if (bottom == BottomRow::cleared) {
        moveCursor(kScreenRows, 1);
        printText(std::string(kScreenColumns, ' '));
        moveCursor(1, 1);
    }
    printText(line, true);
    pauseOneSecond();
    platform::endProcess(0, line);
}

}  // namespace

void endProgram() {
    deleteLastScreen();
    farewellEnd(kFarewell, BottomRow::cleared);
}

void imageErrorEnd() {
    pointerHide();
    playMusic("MBL8O1EO0E");
    farewellEnd(kImageError, BottomRow::kept);
}

void setHangUpSave(HangUpSave save) { ends.hangUpSave = save; }

void resetProgramEnds() { ends = EndsRecord{}; }

void hangUp() {
    std::string failed = ends.hangUpSave != nullptr ? ends.hangUpSave() : "";
    deleteLastScreen();  // a side screen may have been up
    if (!failed.empty()) platform::endProcess(1, failed);
    platform::endProcess(0, kFarewell);
}

// A message that stands for a second: the terminal with the screen-reader setting shows it.
void pauseOneSecond() {
    platform::screenStands();
    waitSeconds(1.0, true);
}
