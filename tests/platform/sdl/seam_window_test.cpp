// The seam's promises kept by the window under Xvfb: the seam check (platform/conformance) linked
// with the window's backend, its click and keys sent through the X server.
#include "platform/conformance/seam_check.h"
#include "platform/sdl/window_fixture.h"

namespace {

class WindowSeamPromises : public sdltest::SdlWindow {};

TEST_F(WindowSeamPromises, KeptUnderXvfb) {
    program_ = std::make_unique<sdltest::WindowProgram>(*server_, directory_.string(), "", nullptr, true,
                                                        VOR_SEAM_CHECK_DIR "/seam_check_window");
    sdl::FrameDump frame;
    auto asks = [&](const char* what) {
        return [&, what](const sdl::FrameDump& f) { return sdltest::textAt(f, 1, 1, std::strlen(what)) == what; };
    };
    ASSERT_TRUE(program_->waitFrame(asks(seamcheck::kAskClick), frame)) << program_->errors();
    clickCell(frame, seamcheck::kClickRow, seamcheck::kClickColumn);
    ASSERT_TRUE(program_->waitFrame(asks(seamcheck::kAskKeys), frame)) << program_->errors();
    pressKey("q");
    pressKeyThatEnds("F1");
    ASSERT_TRUE(program_->waitExit(10.0)) << "still running";
    EXPECT_EQ(program_->status(), 0) << program_->errors();
    EXPECT_NE(program_->output().find(seamcheck::kKept), std::string::npos) << program_->output();
}

}  // namespace
