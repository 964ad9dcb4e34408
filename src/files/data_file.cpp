// The one open data file, its readers and its atomic writer.
#include "files/data_file.h"

#include <cstdlib>

namespace {

// Holds one data file in memory as a string of bytes, either read whole by openDataFile or
// collected by the write calls. Reads move `at` past a field or line and its separator, while
// writes append and reach the disk only in finishDataFile. The `writing` flag keeps the modes
// apart: reads then find the end at once, and writes do nothing without it. Opening or creating a
// file replaces the record, dropping whatever was collected.
struct DataFile {
    bool open = false;
    bool writing = false;
    std::string name;
    std::string bytes;
    size_t at = 0;
};

DataFile file;

bool atEnd() { return !file.open || file.writing || file.at >= file.bytes.size(); }
// Has no bounds check, so callers test atEnd first.
char peek() { return file.bytes[file.at]; }

void skipBlanks() {
    while (!atEnd() && peek() == ' ') ++file.at;
}

// One comma, or one line end (CR and an LF right behind it; a bare LF as well).
void consumeSeparator() {
    if (atEnd()) return;
    if (peek() == ',') {
        ++file.at;
    } else if (peek() == '\r') {
        ++file.at;
        // Taken together with the CR, or the LF would read as an extra empty line.
        if (!atEnd() && peek() == '\n') ++file.at;
    } else if (peek() == '\n') {
        ++file.at;
    }
}

}  // namespace

FileStatus openDataFile(const char* name) {
    closeDataFile();
    std::string bytes;
    FileStatus status = readWholeFile(name, bytes);
    if (status != FileStatus::ok) return status;
    file = DataFile{true, false, name, std::move(bytes), 0};
    return FileStatus::ok;
}

void closeDataFile() { file = DataFile{}; }

bool dataFileIsOpen() { return file.open; }

bool readWholeLine(std::string& line) {
    if (atEnd()) return false;
    size_t end = file.at;
    while (end < file.bytes.size() && file.bytes[end] != '\r' && file.bytes[end] != '\n') ++end;
    line = file.bytes.substr(file.at, end - file.at);
    file.at = end;
    consumeSeparator();
    return true;
}

// False can also mean a field that is not a 16-bit number; it is consumed all the same, so the
// next read starts behind it.
bool readNumberField(int16_t& value) {
    skipBlanks();
    if (atEnd()) return false;
    size_t start = file.at;
    while (!atEnd() && peek() != ' ' && peek() != ',' && peek() != '\r' && peek() != '\n') ++file.at;
    std::string field = file.bytes.substr(start, file.at - start);
    // Blanks may stand before the comma: "12 ,7" gives 12, then 7.
    skipBlanks();
    consumeSeparator();
    char* end = nullptr;
    long number = std::strtol(field.c_str(), &end, 10);
    // `*end` catches digits with a tail, such as "12x", and the range check values such as 40000.
    if (field.empty() || *end != '\0' || number < INT16_MIN || number > INT16_MAX) return false;
    value = static_cast<int16_t>(number);
    return true;
}

bool readTextField(std::string& value) {
    skipBlanks();
    if (atEnd()) return false;
    if (peek() == '"') {
        // Between quotes, commas and line ends belong to the text.
        size_t start = ++file.at;
        while (!atEnd() && peek() != '"') ++file.at;
        value = file.bytes.substr(start, file.at - start);
        if (!atEnd()) ++file.at;
        skipBlanks();
        consumeSeparator();
        return true;
    }
    std::string text;
    while (!atEnd() && peek() != ',' && peek() != '\r' && peek() != '\n') text.push_back(file.bytes[file.at++]);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    consumeSeparator();
    value = text;
    return true;
}

void createDataFile(const char* name) { file = DataFile{true, true, name, {}, 0}; }

void writeTextLine(const std::string& text) {
    if (!file.writing) return;
    file.bytes += text;
    file.bytes += "\r\n";
}

void writeValueLine(std::initializer_list<DataValue> values) {
    if (!file.writing) return;
    bool first = true;
    for (const DataValue& value : values) {
        if (!first) file.bytes += ',';
        first = false;
        if (const int16_t* number = std::get_if<int16_t>(&value)) {
            file.bytes += std::to_string(*number);
        } else {
            file.bytes += '"' + std::get<std::string>(value) + '"';
        }
    }
    file.bytes += "\r\n";
}

FileStatus finishDataFile() {
    if (!file.writing) return FileStatus::failed;
    FileStatus status = writeFileAtomically(file.name.c_str(), file.bytes);
    // Closes after a failed write too, so another try must start from createDataFile.
    closeDataFile();
    return status;
}
