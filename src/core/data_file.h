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
// Lines may end with CR LF or with a bare LF.
bool readWholeLine(std::string& line);
bool readTextField(std::string& value);

// A number field, telling the end of the file apart from a field that is not a 16-bit number
// (optional "-", then digits only); an invalid field is consumed like any other and leaves the
// variable as it was.
enum class FieldRead { ok, atEnd, invalid };
FieldRead readNumberFieldChecked(int16_t& value);

// Writing: a new file is collected, then put in place atomically by finishDataFile.
void createDataFile(const char* name);
void writeTextLine(const std::string& text);
using DataValue = std::variant<int16_t, std::string>;
// Numbers as plain digits, texts between double quotes; a double quote inside a text is written
// as an apostrophe, so that every line reads back as the fields it was written from.
void writeValueLine(std::initializer_list<DataValue> values);
FileStatus finishDataFile();
