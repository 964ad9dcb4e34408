// PLAYER.CFG read line by line for the name, and rewritten with only the name line changed.
#include "files/player_name.h"

#include "core/data_file.h"
#include "core/error_policy.h"
#include "core/game_files.h"

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;

// The file with its name line, the first that does not start with ';', replaced by `name`
// (or, when it has none, `name` added at its end).
std::string withNameLine(const std::string& bytes, const std::string& name) {
    size_t at = 0;
    while (at < bytes.size() && bytes[at] == ';') {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) return bytes + "\r\n" + name + "\r\n";
        at = end + 1;
    }
    size_t end = bytes.find('\n', at);
    std::string rest = end == std::string::npos ? "" : bytes.substr(end + 1);
    return bytes.substr(0, at) + name + "\r\n" + rest;
}

}  // namespace

std::string readConfiguredName() {
    std::string name;
    FileStatus opened = openDataFile(kPlayerFile);
    if (opened != FileStatus::ok) {
        handleError(failureOf(opened), Operation::readPlayerConfig);
    } else {
        std::string line;
        while (readWholeLine(line)) {
            if (line.empty() || line[0] != ';') {
                name = line.substr(0, kPlayerNameLength);
                break;
            }
        }
        closeDataFile();
    }
    return name.empty() ? "John Doe" : name;
}

std::optional<NameNotKept> keepPlayerName(const std::string& name) {
    if (name.empty() || name[0] == ';') return NameNotKept{FileError::other, true};
    std::string bytes;
    FileStatus read = readWholeFile(kPlayerFile, bytes, kMaxFileBytes);
    if (read == FileStatus::failed) return NameNotKept{};  // not a file the game may replace
    if (writeFileAtomically(kPlayerFile, withNameLine(bytes, name)) == FileStatus::ok) return std::nullopt;
    return NameNotKept{lastFileError()};
}
