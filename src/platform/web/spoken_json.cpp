// The description of the screen as JSON: strings escaped, numbers and flags as they are.
#include "platform/web/spoken_json.h"

#include "platform/json_text.h"

namespace web {
namespace {

std::string quoted(const std::string& text) { return platform::jsonString(text); }
std::string field(const char* name, const std::string& value) { return quoted(name) + ":" + value; }
std::string flag(bool value) { return value ? "true" : "false"; }

std::string cardJson(const platform::SpokenScreen& screen) {
    std::string out = "[";
    for (size_t r = 0; r < screen.card.size(); ++r) {
        out += r ? ",[" : "[";
        for (size_t c = 0; c < screen.card[r].size(); ++c) {
            const platform::SpokenCell& cell = screen.card[r][c];
            out += (c ? ",{" : "{") + field("text", quoted(cell.text)) + "," + field("label", quoted(cell.label)) + "}";
        }
        out += "]";
    }
    return out + "]";
}

std::string controlsJson(const platform::SpokenScreen& screen) {
    std::string out = "[";
    for (size_t k = 0; k < screen.controls.size(); ++k) {
        const platform::SpokenControl& control = screen.controls[k];
        out += (k ? ",{" : "{") + field("name", quoted(control.name)) + "," +
               field("shortcuts", quoted(control.shortcuts)) + "," + field("key", quoted(std::string(1, control.key))) +
               "," + field("toggle", flag(control.toggle)) + "," + field("pressed", flag(control.pressed)) + "," +
               field("enabled", flag(control.enabled)) + "}";
    }
    return out + "]";
}

}  // namespace

std::string spokenJson(const platform::SpokenScreen& screen) {
    const std::string fields[] = {
        field("screen", quoted(screen.screen)),
        field("news", quoted(screen.news)),
        field("question", quoted(screen.question)),
        field("card", cardJson(screen)),
        field("activeRow", std::to_string(screen.activeRow)),
        field("activeColumn", std::to_string(screen.activeColumn)),
        field("totals", quoted(screen.totals)),
        field("controls", controlsJson(screen)),
        field("text", quoted(screen.text)),
        field("title", quoted(screen.title)),
        field("keys", quoted(screen.keys)),
        field("nameLabel", quoted(screen.nameLabel)),
        field("nameField", quoted(screen.nameField)),
    };
    std::string out(1, '{');
    for (const std::string& piece : fields) {
        if (out.size() > 1) out += ',';
        out += piece;
    }
    out += '}';
    return out;
}

}  // namespace web
