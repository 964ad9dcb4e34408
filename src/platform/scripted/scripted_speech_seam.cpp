// The scripted platform's screen reader: every description the game sent, kept for the tests.
#include "platform/scripted/scripted.h"
#include "platform/spoken_screen.h"

namespace scripted {
namespace {
std::vector<platform::SpokenScreen> told;
}  // namespace

const std::vector<platform::SpokenScreen>& spokenScreens() { return told; }
void resetSpoken() { told.clear(); }

}  // namespace scripted

namespace platform {

void speak(const SpokenScreen& screen) { scripted::told.push_back(screen); }
void expectSpeech() {}
void screenStands() {}

}  // namespace platform
