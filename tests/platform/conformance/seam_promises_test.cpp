// The seam's promises kept by each front end, run as it runs: the seam check (seam_check.h) linked
// with the terminal's backend in a pseudo-terminal, with the scripted platform and with the null
// front end (the window's is under Xvfb, platform/sdl/seam_window_test.cpp; the page's in Chromium,
// tests/web/test_conformance.py).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/conformance/seam_check.h"
#include "platform/terminal/pty_program.h"

namespace {

// Runs a check that needs no player; its wait status and what it wrote.
int runAlone(const std::string& binary, std::string& output) {
    output.clear();
    FILE* out = popen((binary + " 2>&1").c_str(), "r");
    if (!out) return -1;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) output += buffer;
    return pclose(out);
}

TEST(SeamPromises, KeptByTheTerminalInAPty) {
    vortest::PtyProgram program;
    program.binary = VOR_SEAM_CHECK_DIR "/seam_check_terminal";
    program.start();
    ASSERT_TRUE(program.waitForRow(1, seamcheck::kAskClick)) << program.output();
    program.send(vortest::clickAt(seamcheck::kClickRow, seamcheck::kClickColumn));
    ASSERT_TRUE(program.waitForRow(1, seamcheck::kAskKeys)) << program.output();
    program.send("q\x1bOP");  // F1, as xterm sends it
    int status = program.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ": " << program.output();
    EXPECT_NE(program.output().find(std::string(seamcheck::kKept) + "\r\n"), std::string::npos);
}

TEST(SeamPromises, KeptByTheScriptedPlatformAndTheNullFrontEnd) {
    for (const char* binary : {VOR_SEAM_CHECK_DIR "/seam_check_scripted", VOR_SEAM_CHECK_DIR "/seam_check_null"}) {
        SCOPED_TRACE(binary);
        std::string output;
        int status = runAlone(binary, output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(output, std::string(seamcheck::kKept) + "\n");
    }
}

}  // namespace
