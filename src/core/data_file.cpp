// The one open data file, its readers and its atomic writer.
#include "core/data_file.h"

#include <string_view>


namespace {

// Far more than any data file of the game holds (SCORES.DAT and a state file are a few hundred
// bytes): a larger file is a damaged one, not read into memory.
constexpr size_t kDataFileLimit = 256 * 1024;

struct DataFile {
    bool open = false;
    bool writing = false;
    std::string name;
    std::string bytes;
    size_t at = 0;
};

// For the program: the one data file open, from its open to its close.
DataFile file;

bool atEnd() { return !file.open || file.writing || file.at >= file.bytes.size(); }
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
        if (!atEnd() && peek() == '\n') ++file.at;
    } else if (peek() == '\n') {
        ++file.at;
    }
}

// The written form of a number: an optional "-" and at least one digit, within 16 bits.
bool parseNumber(std::string_view field, int16_t& value) {
    bool negative = !field.empty() && field[0] == '-';
    if (negative) field.remove_prefix(1);
    if (field.empty()) return false;
    long number = 0;
    for (char digit : field) {
        if (digit < '0' || digit > '9') return false;
        number = number * 10 + (digit - '0');
        if (number > 32768) return false;
    }
    if (negative) number = -number;
    if (number < INT16_MIN || number > INT16_MAX) return false;
    value = static_cast<int16_t>(number);
    return true;
}

}  // namespace

FileStatus openDataFile(const char* name) {
    closeDataFile();
    std::string bytes;
    FileStatus status = readWholeFile(name, bytes, kDataFileLimit);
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

FieldRead readNumberFieldChecked(int16_t& value) {
    skipBlanks();
    if (atEnd()) return FieldRead::atEnd;
    size_t start = file.at;
    while (!atEnd() && peek() != ' ' && peek() != ',' && peek() != '\r' && peek() != '\n') ++file.at;
    std::string_view field(file.bytes.data() + start, file.at - start);
    skipBlanks();
    consumeSeparator();
    int16_t number = 0;
    if (!parseNumber(field, number)) return FieldRead::invalid;
    value = number;
    return FieldRead::ok;
}

bool readTextField(std::string& value) {
    skipBlanks();
    if (atEnd()) return false;
    if (peek() == '"') {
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
            file.bytes += '"';
            for (char byte : std::get<std::string>(value)) file.bytes += byte == '"' ? '\'' : byte;
            file.bytes += '"';
        }
    }
    file.bytes += "\r\n";
}

FileStatus finishDataFile() {
    if (!file.writing) return FileStatus::failed;
    FileStatus status = writeFileAtomically(file.name.c_str(), file.bytes);
    closeDataFile();
    return status;
}
