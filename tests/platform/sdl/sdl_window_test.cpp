// The window program under Xvfb: its frames against the screen images drawn with the font, clicks
// and keys through the X server reaching the game, resizing, and closing the window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <map>

#include "platform/sdl/window_fixture.h"

namespace {

using namespace sdltest;
namespace fs = std::filesystem;

TEST_F(SdlWindow, ShowsSetupAndBoardAndQuitClickEndsTheGame) {
    start();
    sdl::FrameDump frame;
    ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, frame))
        << "no frame of the setup screen";
    EXPECT_EQ(frame.width % 640, 0);
    EXPECT_EQ(frame.width * 400, frame.height * 640) << frame.width << "x" << frame.height;
    expectPictureOfCells(frame);

    reachBoard(frame);
    expectPictureOfCells(frame);
    EXPECT_EQ(frame.pointerCell, 12 * 80 + 40) << "the pointer goes to row 13, column 41";

    // Smaller than two whole multiples: the picture at one, in the middle, and clicks still land.
    ASSERT_EQ(server_->run("xdotool search --name '^VOR$' windowsize --sync %1 1000 700"), 0);
    ASSERT_TRUE(program_->waitFrame([](const sdl::FrameDump& f) { return f.width == 1000 && f.height == 700; },
                                    frame))
        << "no frame of the resized window";
    expectPictureOfCells(frame);
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT did not end the program";
    EXPECT_EQ(program_->status(), 0);
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

TEST_F(SdlWindow, ClosingTheWindowClicksQuit) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    ASSERT_TRUE(server_->closeWindow("VOR"));
    ASSERT_TRUE(program_->waitExit(15)) << "closing did not end the program";
    EXPECT_EQ(program_->status(), 0);
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

// Closed while the dice still roll: the click waits until the game looks for one, after the throw,
// and then takes the QUIT path of a game under way, with its save question.
TEST_F(SdlWindow, ClosingDuringAThrowStillReachesQuit) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    clickCell(frame, 13, 40);  // ROLL
    ASSERT_TRUE(server_->closeWindow("VOR"));
    std::string question = "You haven't finished this game.  Would  ";
    auto asked = [&](const sdl::FrameDump& f) { return textAt(f, 16, 39, question.size()) == question; };
    ASSERT_TRUE(program_->waitFrame(asked, frame)) << "the close did not reach the save question of QUIT";
    EXPECT_EQ(textAt(frame, 20, 39, 10), "You have 2") << "the question came before the throw";
    clickCell(frame, 22, 42);  // YES
    ASSERT_TRUE(program_->waitExit(15)) << "YES did not end the program";
    EXPECT_TRUE(fs::exists(directory_ / "GAMESAVE.0"));
    EXPECT_EQ(program_->status(), 0);
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

// A turn by keys alone: R throws, the arrows move the drawn pointer over the card, Enter scores the
// box under it, the mouse takes the pointer back, Q and N end the game.
TEST_F(SdlWindow, KeysPlayATurn) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    auto keys = [&](const std::string& names) {
        return server_->run("xdotool search --name '^VOR$' windowfocus --sync %1 key --delay 50 " + names);
    };
    ASSERT_EQ(keys("r"), 0);
    auto thrown = [](const sdl::FrameDump& f) { return textAt(f, 20, 39, 10) == "You have 2"; };
    ASSERT_TRUE(program_->waitFrame(thrown, frame)) << "R did not throw";
    ASSERT_EQ(keys("Up"), 0);
    auto onOnes = [](const sdl::FrameDump& f) { return f.pointerCell == 2 * 80 + 21; };
    ASSERT_TRUE(program_->waitFrame(onOnes, frame)) << "the first arrow did not reach Ones; at " << frame.pointerCell;
    ASSERT_EQ(keys("Up Right Left"), 0);
    auto onChance = [](const sdl::FrameDump& f) { return f.pointerCell == 19 * 80 + 21; };
    ASSERT_TRUE(program_->waitFrame(onChance, frame)) << "the arrows did not reach Chance; at " << frame.pointerCell;
    ASSERT_EQ(keys("Return"), 0);
    auto scored = [](const sdl::FrameDump& f) { return textAt(f, 20, 39, 3) == "You" && textAt(f, 20, 22, 2) != "__"; };
    ASSERT_TRUE(program_->waitFrame(scored, frame)) << "Enter did not score Chance";
    sdl::Placement p = sdl::placeScreen(frame.width, frame.height);
    int x = p.x + (59 * 8 + 4) * p.width / 640, y = p.y + (4 * 16 + 8) * p.height / 400;
    ASSERT_EQ(server_->run("xdotool search --name '^VOR$' mousemove --window %1 " + std::to_string(x) + " " +
                           std::to_string(y)),
              0);
    auto mouseTookIt = [](const sdl::FrameDump& f) { return f.pointerCell == 4 * 80 + 59; };
    ASSERT_TRUE(program_->waitFrame(mouseTookIt, frame)) << "the mouse did not take the pointer back";
    ASSERT_EQ(keys("q"), 0);
    std::string question = "You haven't finished this game.  Would  ";
    auto asked = [&](const sdl::FrameDump& f) { return textAt(f, 16, 39, question.size()) == question; };
    ASSERT_TRUE(program_->waitFrame(asked, frame)) << "Q did not ask";
    ASSERT_EQ(keys("n"), 0);
    ASSERT_TRUE(program_->waitExit(15)) << "N did not end the program";
    EXPECT_EQ(program_->status(), 0);
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
    EXPECT_FALSE(fs::exists(directory_ / "GAMESAVE.0"));
}

// A name typed at setup is written to PLAYER.CFG, and the next start offers it.
TEST_F(SdlWindow, ATypedNameIsKeptForTheNextStart) {
    std::ofstream(directory_ / "PLAYER.CFG", std::ios::binary) << "Ann\r\n";
    start();
    sdl::FrameDump frame;
    ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, frame));
    pressKey("N e w b i e Return");
    auto board = [&](const sdl::FrameDump& f) { return showsRows(f, board_, 1, 2) && textAt(f, 4, 56, 6) == "Newbie"; };
    ASSERT_TRUE(program_->waitFrame(board, frame)) << "no board under the name typed";
    ASSERT_TRUE(server_->closeWindow("VOR"));
    ASSERT_TRUE(program_->waitExit(15));
    std::ifstream written(directory_ / "PLAYER.CFG", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "Newbie\r\n");

    start();
    auto offered = [&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_) && textAt(f, 5, 44, 6) == "Newbie"; };
    EXPECT_TRUE(program_->waitFrame(offered, frame)) << "the name was not offered again";
}

// P in the window: its notice on the bottom row, then after a throw the preview over the box the
// arrows chose, both drawn in the window's pixels (the frame's cells are what it drew).
TEST_F(SdlWindow, PShowsItsNoticeAndThePreviewInThePicture) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    pressKey("p");
    auto notice = [](const sdl::FrameDump& f) { return textAt(f, 25, 1, 14) == " P  Preview on"; };
    ASSERT_TRUE(program_->waitFrame(notice, frame)) << "no notice";
    expectPictureOfCells(frame);
    pressKey("r");
    auto thrown = [](const sdl::FrameDump& f) { return textAt(f, 20, 39, 10) == "You have 2"; };
    ASSERT_TRUE(program_->waitFrame(thrown, frame)) << "R did not throw";
    pressKey("Up");  // Ones of the first column
    auto preview = [](const sdl::FrameDump& f) { return f.cells[((3 - 1) * 80 + 22) * 2 + 1] == 2 + 16 * 7; };
    ASSERT_TRUE(program_->waitFrame(preview, frame)) << "no preview over Ones";
    expectPictureOfCells(frame);
}

// The door: the farewell alone on its screen, and after its one-second pause the window is gone at
// once (no wait for the audio device or a thread). A margin for a loaded machine; the frames are polled every 50 ms.
TEST_F(SdlWindow, AfterTheFarewellsPauseTheWindowEndsAtOnce) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    pressKey("q");  // no throw: nothing to save, straight to the farewell
    auto farewell = [](const sdl::FrameDump& f) { return textAt(f, 1, 1, 26) == "Thank you for playing VOR."; };
    ASSERT_TRUE(program_->waitFrame(farewell, frame)) << "no farewell";
    auto shown = std::chrono::steady_clock::now();
    EXPECT_EQ(textAt(frame, 25, 1, 80), std::string(80, ' ')) << "the key line stayed under the farewell";
    ASSERT_TRUE(program_->waitExit(5));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - shown).count();
    EXPECT_EQ(program_->status(), 0);
    EXPECT_LT(took, 1.0 + 0.2 + 0.4);
    RecordProperty("secondsFarewellToExit", std::to_string(took));
}

// On the setup screen there is nothing to save: one close, Ctrl+C or Esc ends the program at once,
// saying nothing.
TEST_F(SdlWindow, ClosingOnTheSetupScreenEndsAtOnce) {
    enum Leave { close, interrupt, escape };
    for (Leave leave : {close, interrupt, escape}) {
        SCOPED_TRACE(leave);
        fs::remove(directory_ / "frame.dump");  // the last run's frames
        start();
        sdl::FrameDump frame;
        ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, frame));
        if (leave == close) {
            ASSERT_TRUE(server_->closeWindow("VOR"));
        } else if (leave == interrupt) {
            kill(program_->pid(), SIGINT);
        } else {
            pressKeyThatEnds("Escape");
        }
        ASSERT_TRUE(program_->waitExit(5)) << "the setup screen was not left at once";
        EXPECT_EQ(program_->status(), 0);
        EXPECT_EQ(program_->output(), "");
    }
}

// On the board a close is a click on QUIT; closing again before any other click ends as a hang-up
// does, the unfinished game saved without asking.
TEST_F(SdlWindow, ClosingTwiceOnTheBoardSavesAsAHangUpDoes) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    clickCell(frame, 13, 40);  // ROLL: a game to save
    ASSERT_TRUE(server_->closeWindow("VOR"));
    std::string question = "You haven't finished this game.  Would  ";
    auto asked = [&](const sdl::FrameDump& f) { return textAt(f, 16, 39, question.size()) == question; };
    ASSERT_TRUE(program_->waitFrame(asked, frame)) << "the close did not ask";
    ASSERT_TRUE(server_->closeWindow("VOR"));
    ASSERT_TRUE(program_->waitExit(15)) << "the second close did not end the program";
    EXPECT_EQ(program_->status(), 0);
    EXPECT_TRUE(fs::exists(directory_ / "GAMESAVE.0"));
    EXPECT_TRUE(fs::exists(directory_ / "BRDSAVE.0"));
}

// The X server going away in the middle of a game: saved as on a hang-up, one line, status 1.
TEST_F(SdlWindow, ALostDisplaySavesTheGame) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    clickCell(frame, 13, 40);  // ROLL: a game to save
    std::string rolls = "You have 2 roll(s)";
    auto thrown = [&](const sdl::FrameDump& f) { return textAt(f, 20, 39, rolls.size()) == rolls; };
    ASSERT_TRUE(program_->waitFrame(thrown, frame)) << "the throw did not end";
    server_->stop();
    ASSERT_TRUE(program_->waitExit(15)) << "still running without its display";
    EXPECT_EQ(program_->status(), 1);
    EXPECT_EQ(program_->output(), "");
    EXPECT_EQ(program_->errors(), "vor-sdl: the display was lost; an unfinished game was saved.\n");
    EXPECT_TRUE(fs::exists(directory_ / "GAMESAVE.0"));
    EXPECT_TRUE(fs::exists(directory_ / "BRDSAVE.0"));
}

// Thousands of arrow keys as fast as they come, then Q: the question comes within a few seconds,
// not after every arrow has moved the pointer.
TEST_F(SdlWindow, AQuitAfterAFloodOfKeysIsReadAtOnce) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    clickCell(frame, 13, 40);  // ROLL, so that Q asks
    auto thrown = [](const sdl::FrameDump& f) { return textAt(f, 20, 39, 10) == "You have 2"; };
    ASSERT_TRUE(program_->waitFrame(thrown, frame)) << "the throw did not end";
    std::string flood = "--delay 0";
    for (int key = 0; key < 3000; ++key) flood += " Left";
    pressKey(flood);
    auto sent = std::chrono::steady_clock::now();
    pressKey("q");
    std::string question = "You haven't finished this game.  Would  ";
    auto asked = [&](const sdl::FrameDump& f) { return textAt(f, 16, 39, question.size()) == question; };
    ASSERT_TRUE(program_->waitFrame(asked, frame)) << "no question";
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    EXPECT_LT(took, 10.0) << "the keys held the question up";
    RecordProperty("secondsFloodToQuestion", std::to_string(took));
}

// A setup screen with blinking cells: the window shows them and hides them in turn, by itself.
TEST_F(SdlWindow, BlinkingCellsAlternate) {
    std::fstream image(directory_ / "SETUP.IMG", std::ios::in | std::ios::out | std::ios::binary);
    for (int cell : {20 * 80 + 10, 21 * 80 + 11}) {  // rows 21 and 22
        image.seekp(7 + 2 * cell);
        image.put('\xDB');           // a full block, blinking yellow on red
        image.put('\xCE');
        setup_[2 * cell] = 0xDB;
        setup_[2 * cell + 1] = 0xCE;
    }
    image.close();
    start();
    sdl::FrameDump first;  // the start may take long on a loaded machine; each phase then is short
    ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, first));
    for (bool shown : {true, false, true}) {
        sdl::FrameDump frame;
        auto phase = [&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_) && f.blinkShown == shown; };
        ASSERT_TRUE(program_->waitFrame(phase, frame, 3))
            << "no frame with the blinking cells " << (shown ? "shown" : "hidden");
        expectPictureOfCells(frame);
        int scale = frame.width / 640;
        size_t at = (static_cast<size_t>(20 * 16 * scale + 4) * frame.width + 10 * 8 * scale + 4) * 3;
        EXPECT_EQ(frame.rgb[at], shown ? 0xFF : 0xAA) << "yellow when shown, the red background when hidden";
    }
}

// F11 and back under a window manager that honours full screen (openbox): the picture is redrawn
// for each size, F11 again gives the window back as it was, and a click in full screen lands.
TEST_F(SdlWindow, FullScreenAndBackUnderAWindowManager) {
    if (!hasWindowManager()) GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    ASSERT_TRUE(startWindowManager()) << "openbox did not start";
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    int width = frame.width, height = frame.height;
    auto sized = [&](int w, int h) { return [=](const sdl::FrameDump& f) { return f.width == w && f.height == h; }; };
    pressKey("F11");
    ASSERT_TRUE(program_->waitFrame(sized(1280, 1024), frame)) << "no full-screen frame";
    expectPictureOfCells(frame);
    pressKey("F11");
    ASSERT_TRUE(program_->waitFrame(sized(width, height), frame)) << "the window did not come back as it was";
    expectPictureOfCells(frame);
    pressKey("alt+Return");
    ASSERT_TRUE(program_->waitFrame(sized(1280, 1024), frame)) << "Alt+Enter gave no full-screen frame";
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT clicked in full screen did not end the program";
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

// Where the window is and its size, as the X server has them: "X,Y WIDTHxHEIGHT".
std::string geometryOf(const XServer& server, const fs::path& directory) {
    fs::path file = directory / "geometry.txt";
    if (server.run("xdotool search --name '^VOR$' getwindowgeometry --shell %1 >" + file.string()) != 0) return "";
    std::map<std::string, std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values["X"] + "," + values["Y"] + " " + values["WIDTH"] + "x" + values["HEIGHT"];
}

// With no window manager (a kiosk, a bare session) there is nobody to ask for full screen: F11 moves
// the window to the screen's origin and sizes it to the screen, F11 again puts it back as it was,
// and Alt+Enter does the same; the picture follows each size and clicks land.
TEST_F(SdlWindow, FullScreenWithoutAWindowManagerFillsTheScreen) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    int width = frame.width, height = frame.height;
    std::string windowed = geometryOf(*server_, directory_);
    auto sized = [&](int w, int h) { return [=](const sdl::FrameDump& f) { return f.width == w && f.height == h; }; };
    pressKey("F11");
    ASSERT_TRUE(program_->waitFrame(sized(1280, 1024), frame)) << "no full-screen frame";
    expectPictureOfCells(frame);
    EXPECT_EQ(geometryOf(*server_, directory_), "0,0 1280x1024");
    pressKey("F11");
    ASSERT_TRUE(program_->waitFrame(sized(width, height), frame)) << "the window did not come back as it was";
    expectPictureOfCells(frame);
    EXPECT_EQ(geometryOf(*server_, directory_), windowed);
    pressKey("alt+Return");
    ASSERT_TRUE(program_->waitFrame(sized(1280, 1024), frame)) << "Alt+Enter gave no full-screen frame";
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT clicked in full screen did not end the program";
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

// The glyphs are built in: with no console font on the machine the window shows the same picture.
TEST_F(SdlWindow, DrawsWithTheConsoleFontsAbsent) {
    if (!sdltest::WindowProgram::canHideFolders()) GTEST_SKIP() << "no mount namespace to hide the fonts in";
    program_ = std::make_unique<sdltest::WindowProgram>(*server_, directory_.string(), "/usr/share/consolefonts");
    sdl::FrameDump frame;
    std::ifstream errors(directory_ / "stderr.txt");
    ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, frame))
        << std::string((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    expectPictureOfCells(frame);
}

// The window draws into its own pixels: no OpenGL library is loaded, and a few threads do all
// (the game's, the tone device's keeper and the audio device's while it plays).
TEST_F(SdlWindow, DrawsWithoutOpenGlInAFewThreads) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    clickCell(frame, 22, 42);  // YES: a click's tone opens the audio device
    std::string proc = "/proc/" + std::to_string(program_->pid());
    int threads = 0;
    for (int look = 0; look < 20; ++look, usleep(50000)) {
        int now = 0;
        for ([[maybe_unused]] const auto& task : fs::directory_iterator(proc + "/task")) ++now;
        threads = std::max(threads, now);
    }
    // The game's, the signal watcher, the tone keeper and SDL's audio thread.
#if defined(__SANITIZE_THREAD__)
    threads -= 1;  // ThreadSanitizer's own
#endif
    EXPECT_LE(threads, 4);
    std::ifstream maps(proc + "/maps");
    for (std::string line; std::getline(maps, line);) {
        for (const char* gl : {"libGL", "libEGL", "libLLVM", "swrast", "_dri.so", "libglapi"})
            EXPECT_EQ(line.find(gl), std::string::npos) << line;
    }
}

// A font that cannot be used, a FIFO or a folder among them (never waited on), is named in one line
// with the reason, and the program ends with status 1.
TEST_F(SdlWindow, AFontThatCannotBeUsedIsNamedInOneLine) {
    ASSERT_EQ(mkfifo((directory_ / "fifo.psf").c_str(), 0600), 0);
    fs::create_directories(directory_ / "folder.psf");
    const struct {
        std::string path;
        const char* why;
    } cases[] = {{"/nonexistent/font.psf.gz", "No such file or directory"},
                 {(directory_ / "fifo.psf").string(), "it is not a regular file"},
                 {(directory_ / "folder.psf").string(), "it is not a regular file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string command = "cd " + directory_.string() + " && VOR_FONT=" + c.path + " timeout 10 " +
                              VOR_SDL_BINARY + " >out.txt 2>err.txt </dev/null";
        EXPECT_EQ(server_->run(command), 1) << "124: it waited on the font";
        std::ifstream in(directory_ / "err.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(text.starts_with("vor-sdl: cannot use the font " + c.path + ": " + c.why + " (VOR_FONT "))
            << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

}  // namespace
