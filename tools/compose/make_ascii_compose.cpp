// Build-time tool: the sequences of Xlib's compose table that type one printable ASCII character,
// written as C++ source (sdlwindow::kAsciiCompose), for the window's name field, which takes no other.
// Usage: make_ascii_compose COMPOSE OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

namespace {

// "<keys...> : "x"": the keys, and x as written (one character, \" or \\); false for another line.
bool asciiSequence(const std::string& line, std::string& keys, std::string& result) {
    static const std::regex sequence(R"re(^\s*(<[^:"#]*>)\s*:\s*"(\\["\\]|[ !#-\[\]-~])")re");
    std::smatch match;
    if (!std::regex_search(line, match, sequence)) return false;
    keys = std::regex_replace(match[1].str(), std::regex(R"(\s+)"), " ");
    keys.erase(keys.find_last_not_of(' ') + 1);
    result = match[2];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_ascii_compose COMPOSE OUTPUT.cpp\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string table, keys, result;
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        if (!asciiSequence(line, keys, result)) continue;
        table += keys + " : \"" + result + "\"\n";
        ++count;
    }
    if (count < 10) {
        std::fprintf(stderr, "make_ascii_compose: %s: %d sequences type ASCII: not Xlib's compose table?\n", argv[1], count);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Generated at build time by tools/compose/make_ascii_compose from " << argv[1] << "; do not edit.\n"
        << "namespace sdlwindow {\nextern const char kAsciiCompose[];\nconst char kAsciiCompose[] = R\"VOR(\n"
        << table << ")VOR\";\n}  // namespace sdlwindow\n";
    return out ? 0 : 1;
}
