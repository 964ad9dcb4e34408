// The program's data files: at most one open at a time, read line by line or field by field,
// and written whole as CR LF lines that replace the old file only once they are complete.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/file_system.h"

// Opening for reading takes the whole file in; reads then go on from a current position.
FileStatus openDataFile(const char* name);
void closeDataFile();
bool dataFileIsOpen();

// Each read gives false, and leaves its variable as it was, when the file is closed or at its end.
bool readWholeLine(std::string& line);
bool readNumberField(int16_t& value);
bool readTextField(std::string& value);

// Writing: a new file is collected, then put in place atomically by finishDataFile.
void createDataFile(const char* name);
void writeTextLine(const std::string& text);
using DataValue = std::variant<int16_t, std::string>;
void writeValueLine(std::initializer_list<DataValue> values);
FileStatus finishDataFile();
