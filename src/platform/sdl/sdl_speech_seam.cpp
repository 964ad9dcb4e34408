// The window has no bridge to assistive technology: what the game tells a screen reader stays unsaid.
#include "platform/spoken_screen.h"

namespace platform {

void speak(const SpokenScreen&) {}
void expectSpeech() {}
void screenStands() {}

}  // namespace platform
