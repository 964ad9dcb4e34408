// The window on a 1366x768 screen: it opens large with the picture filling it, F11 fills the screen,
// clicks land on the fitted picture's cells, and whole multiples (--whole-multiples, or F10 kept in
// SETTINGS.CFG) keep the picture at 640x400.
#include <gtest/gtest.h>

#include "platform/sdl/window_fixture.h"

namespace {

using namespace sdltest;

class SdlWindowOnALaptop : public SdlWindow {
protected:
    std::string screen() const override { return "1366x768"; }
};

auto sized(int width, int height) {
    return [=](const sdl::FrameDump& f) { return f.width == width && f.height == height; };
}

TEST_F(SdlWindowOnALaptop, OpensLargeAndAClickLandsOnTheFittedCells) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    EXPECT_EQ(frame.width, 1126);  // the screen's height less room for a title bar, aspect kept
    EXPECT_EQ(frame.height, 704);
    expectPictureOfCells(frame);
    clickCell(frame, 13, 72);  // QUIT's last column but one: a cell the fitted picture draws 14 pixels wide
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT clicked on the fitted picture did not end the program";
    EXPECT_EQ(program_->output(), "Thank you for playing VOR.\n");
}

TEST_F(SdlWindowOnALaptop, FullScreenFillsTheScreensHeight) {
    if (!hasWindowManager()) GTEST_SKIP() << "openbox is not installed (Debian package openbox)";
    ASSERT_TRUE(startWindowManager()) << "openbox did not start";
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    pressKey("F11");
    ASSERT_TRUE(program_->waitFrame(sized(1366, 768), frame)) << "no full-screen frame";
    sdl::Placement p = sdl::placeScreen(frame.width, frame.height);
    EXPECT_EQ(p.height, 768);
    EXPECT_EQ(p.width, 1229);
    expectPictureOfCells(frame);
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT clicked in full screen did not end the program";
}

TEST_F(SdlWindowOnALaptop, WholeMultiplesKeepEveryPixelSquare) {
    bool managed = hasWindowManager();
    if (managed) {
        ASSERT_TRUE(startWindowManager()) << "openbox did not start";
    }
    start("--whole-multiples");
    sdl::FrameDump frame;
    reachBoard(frame);
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 400);
    expectPictureOfCells(frame);
    if (managed) {
        pressKey("F11");
        ASSERT_TRUE(program_->waitFrame(sized(1366, 768), frame)) << "no full-screen frame";
        sdl::Placement p = sdl::placeScreen(frame.width, frame.height, sdl::Scaling::wholeMultiples);
        EXPECT_EQ(p.width, 640);
        expectPictureOfCells(frame);
    }
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15)) << "QUIT clicked at whole multiples did not end the program";
}

TEST_F(SdlWindowOnALaptop, F10SwitchesToWholeMultiplesAndTheNextStartKeepsThem) {
    start();
    sdl::FrameDump frame;
    reachBoard(frame);
    int before = frame.sequence;
    pressKey("F10");
    ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return f.sequence > before; }, frame));
    scaling_ = sdl::Scaling::wholeMultiples;
    EXPECT_EQ(frame.width, 1126);  // the window stays; the picture in it is 640x400
    expectPictureOfCells(frame);
    clickCell(frame, 13, 72);
    ASSERT_TRUE(program_->waitExit(15));
    std::ifstream saved(directory_ / "SETTINGS.CFG");
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("whole-multiples on"), std::string::npos) << text;

    start();
    reachBoard(frame);
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 400);
}

}  // namespace

namespace {

class SdlWindowOnALargeScreen : public sdltest::SdlWindow {
protected:
    std::string screen() const override { return "2560x1600"; }
};

long statusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// The window's pixels are sent a band at a time and never held whole, so its memory does not grow
// with its size: on a 2560x1600 screen it opens about 2458x1536, whose pixels would be 15 MB. (No
// frame is dumped here: the dump holds them whole.)
TEST_F(SdlWindowOnALargeScreen, TheWindowsPixelsAreNotHeldWhole) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory hides the program's";
#endif
    program_ = std::make_unique<sdltest::WindowProgram>(*server_, directory_.string(), "", nullptr, false);
    ASSERT_TRUE(program_->waitForWholeFrame()) << "no frame of the setup screen";
    long peak = statusKilobytes(program_->pid(), "VmHWM"), shared = statusKilobytes(program_->pid(), "RssShmem");
    RecordProperty("peakKilobytes", std::to_string(peak));
    EXPECT_LT(peak, 14 * 1024);
    EXPECT_LT(shared, 1024) << "the window's pixels in shared memory";
}

}  // namespace
