// The window program under Xvfb for the window tests: its frames against the screen images drawn
// with the font, and clicks and keys sent through the X server.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixels/builtin_glyphs.h"
#include "platform/pixels/raster.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/x_session.h"

namespace sdltest {

namespace fs = std::filesystem;

inline std::vector<uint8_t> imageCells(const std::string& name) {
    std::ifstream in(std::string(VOR_DATA_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 7 + 4000) return {};
    return std::vector<uint8_t>(bytes.begin() + 7, bytes.begin() + 7 + 4000);
}

// Whether the frame shows the image's cells on rows first..last (1-based).
inline bool showsRows(const sdl::FrameDump& frame, const std::vector<uint8_t>& image, int first, int last) {
    return !image.empty() && std::equal(image.begin() + (first - 1) * 160, image.begin() + last * 160,
                                        frame.cells.begin() + (first - 1) * 160);
}

inline std::string textAt(const sdl::FrameDump& frame, int row, int column, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>(frame.cells[((row - 1) * 80 + column - 1 + i) * 2]);
    return text;
}

inline bool frameOfSetup(const sdl::FrameDump& frame, const std::vector<uint8_t>& setup) {
    return showsRows(frame, setup, 7, 25);  // rows 1..6 carry what setup writes
}

class SdlWindow : public ::testing::Test {
protected:
    virtual std::string screen() const { return "1280x1024"; }

    void SetUp() override {
        if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
        std::memcpy(glyphs_.rows, pixels::kBuiltInGlyphRows, sizeof glyphs_.rows);
        server_ = std::make_unique<sdltest::XServer>(screen());
        ASSERT_TRUE(server_->started()) << "Xvfb did not start";
        directory_ = fs::temp_directory_path() / ("vor_sdl_" + std::to_string(getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        for (const auto& entry : fs::directory_iterator(VOR_DATA_DIR))
            fs::copy(entry.path(), directory_ / entry.path().filename());
        setup_ = imageCells("SETUP.IMG");
        board_ = imageCells("MAIN.IMG");
        ASSERT_FALSE(setup_.empty());
        ASSERT_FALSE(board_.empty());
    }

    void reachBoard(sdl::FrameDump& frame) {
        ASSERT_TRUE(program_->waitFrame([&](const sdl::FrameDump& f) { return frameOfSetup(f, setup_); }, frame))
            << "no frame of the setup screen";
        ASSERT_EQ(server_->run("xdotool search --name '^VOR$' windowfocus --sync %1 key Return"), 0);
        auto board = [&](const sdl::FrameDump& f) { return showsRows(f, board_, 1, 2) && f.pointerCell >= 0; };
        ASSERT_TRUE(program_->waitFrame(board, frame)) << "no frame of the board";
    }

    void start(const char* option = nullptr) {
        program_ = std::make_unique<sdltest::WindowProgram>(*server_, directory_.string(), "", option);
        if (option) scaling_ = sdl::Scaling::wholeMultiples;
    }

    void TearDown() override {
        program_.reset();
        server_.reset();
        if (!directory_.empty()) fs::remove_all(directory_);
    }

    // Every cell of the frame shows what the font gives for the video bytes the frame came from,
    // scaled as the window scales it (at whole multiples, each pixel a square of its colour).
    void expectPictureOfCells(const sdl::FrameDump& frame) {
        sdl::Placement p = sdl::placeScreen(frame.width, frame.height, scaling_);
        auto expected = std::make_unique<pixels::Raster>();
        pixels::refreshRaster(*expected, glyphs_, frame.cells.data(), frame.blinkShown, frame.pointerCell);
        std::vector<uint32_t> window(static_cast<size_t>(frame.width) * frame.height);
        sdl::scaleArea(expected->pixels, {0, 0, 640, 400}, p, window.data(), frame.width);
        int wrongCells = 0, firstWrong = -1;
        for (int cell = 0; cell < pixels::kCells; ++cell) {
            if (!cellMatches(frame, p, window, cell)) {
                if (firstWrong < 0) firstWrong = cell;
                ++wrongCells;
            }
        }
        EXPECT_EQ(wrongCells, 0) << "first at row " << firstWrong / 80 + 1 << ", column " << firstWrong % 80 + 1;
    }

    static bool cellMatches(const sdl::FrameDump& frame, const sdl::Placement& p, const std::vector<uint32_t>& window,
                            int cell) {
        int left = p.x + cell % 80 * 8 * p.width / 640, right = p.x + (cell % 80 + 1) * 8 * p.width / 640;
        int top = p.y + cell / 80 * 16 * p.height / 400, bottom = p.y + (cell / 80 + 1) * 16 * p.height / 400;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                size_t at = static_cast<size_t>(y) * frame.width + x;
                uint32_t got = frame.rgb[at * 3] << 16 | frame.rgb[at * 3 + 1] << 8 | frame.rgb[at * 3 + 2];
                if (got != (window[at] & 0xFFFFFF)) return false;
            }
        }
        return true;
    }

    // Clicks the cell (row, column) of the window as it is placed now.
    void clickCell(const sdl::FrameDump& frame, int row, int column) {
        sdl::Placement p = sdl::placeScreen(frame.width, frame.height, scaling_);
        int x = p.x + ((column - 1) * 8 + 4) * p.width / 640, y = p.y + ((row - 1) * 16 + 8) * p.height / 400;
        ASSERT_EQ(server_->run("xdotool search --name '^VOR$' mousemove --window %1 " + std::to_string(x) + " " +
                               std::to_string(y) + " click 1"),
                  0);
    }

    void pressKey(const std::string& key) {
        ASSERT_EQ(server_->run("xdotool search --name '^VOR$' windowfocus --sync %1 key " + key), 0);
    }

    static bool hasWindowManager() { return access("/usr/bin/openbox", X_OK) == 0; }

    // Starts openbox on the server: true once it manages the screen (it has set the desktop), false
    // after 30 s (on two loaded cores it took over 10).
    bool startWindowManager() {
        if (server_->run("openbox --sm-disable >/dev/null 2>&1 &") != 0) return false;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            if (server_->run("xdotool get_desktop >/dev/null 2>&1") == 0) return true;
            usleep(100000);
        }
        return false;
    }

    // The last key, which ends the program: its release may find the window gone, and xdotool then
    // fails, so only the program's end tells whether it came.
    void pressKeyThatEnds(const std::string& key) {
        server_->run("xdotool search --name '^VOR$' windowfocus --sync %1 key " + key + " 2>/dev/null");
    }

    pixels::Cp437Glyphs glyphs_;
    std::unique_ptr<sdltest::XServer> server_;
    std::unique_ptr<sdltest::WindowProgram> program_;
    fs::path directory_;
    std::vector<uint8_t> setup_, board_;
    sdl::Scaling scaling_ = sdl::Scaling::fit;
};

}  // namespace sdltest
