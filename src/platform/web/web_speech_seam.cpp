// The browser's mirror for assistive technology: the description handed to the page as JSON.
#include "platform/spoken_screen.h"
#include "platform/web/spoken_json.h"
#include "platform/web/web_page.h"

namespace platform {

void speak(const SpokenScreen& screen) { vor_page_speak(web::spokenJson(screen).c_str()); }
void expectSpeech() {}  // the page always tells
void screenStands() {}

}  // namespace platform
