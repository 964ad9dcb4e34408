// The data file conventions: the written form of lines, and the fields read back from lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_file.h"
#include "files/files_fixture.h"
#include "support/write_faults.h"

namespace {

using filestest::FilesTest;
using DataFile = FilesTest;

// A field read: 'n' a number, 't' a text, 'l' a whole line; with what it gives.
struct Read {
    // Picks the reader: 'n' goes to readNumberFieldChecked, 'l' to readWholeLine, and any other
    // letter falls through to readTextField.
    char kind;
    // False also requires that the variable passed to the reader keeps the value it had before the
    // call.
    bool ok;
    std::string text;  // a text or line read; for a number its digits
};

// One file's content and the reads made on it in order. Each read goes on from where the one
// before stopped, so a failed field that was not consumed would show up as a wrong result in the
// next read.
struct ReadCase {
    const char* what;
    std::string file;
    std::vector<Read> reads;
};

// The reads after a failure matter as much as the failure: in ",5" the empty field fails but takes
// its comma along, so the next read gives 5. A closing quote ends a text even without a comma,
// which is why "Q" Bee comes back as two texts, Q and then Bee.
const ReadCase kReadCases[] = {
    {"a masters line", "250,\"Ann\",\"12-22-2026\"\r\n",
     {{'n', true, "250"}, {'t', true, "Ann"}, {'t', true, "12-22-2026"}, {'n', false, ""}}},
    {"numbers with blanks around them", "  -1 , 25\r\n0\r\n", {{'n', true, "-1"}, {'n', true, "25"}, {'n', true, "0"}}},
    {"bare LF line ends read like CR LF", "3\n-1\n\"Bo\"\nx y \n",
     {{'n', true, "3"}, {'n', true, "-1"}, {'t', true, "Bo"}, {'t', true, "x y"}, {'t', false, ""}}},
    {"a comma inside quotes is part of the text", "\"Al, Jr\",7\r\n", {{'t', true, "Al, Jr"}, {'n', true, "7"}}},
    {"an unquoted text stops at a comma, trailing blanks dropped", "  Al  , Jr\r\n",
     {{'t', true, "Al"}, {'t', true, "Jr"}}},
    {"empty quotes", "0,\"\",\"\"\r\n", {{'n', true, "0"}, {'t', true, ""}, {'t', true, ""}}},
    {"not a 16-bit number: the field is consumed and the read fails", "12a,32768,-32769,-,+5,\t5,32767,-32768\r\n",
     {{'n', false, ""}, {'n', false, ""}, {'n', false, ""}, {'n', false, ""}, {'n', false, ""}, {'n', false, ""},
      {'n', true, "32767"}, {'n', true, "-32768"}}},
    {"an empty number field fails", ",5\r\n", {{'n', false, ""}, {'n', true, "5"}}},
    {"the end of the file fails", "", {{'n', false, ""}, {'t', false, ""}, {'l', false, ""}}},
    {"a last line without a line end", "Ann", {{'l', true, "Ann"}, {'l', false, ""}}},
    // Names as writeTextLine wrote them come back whole from readWholeLine.
    {"whole lines keep blanks, commas and quotes", " Ann \r\nAl, Jr\r\n\"Q\" Bee\r\n\r\n",
     {{'l', true, " Ann "}, {'l', true, "Al, Jr"}, {'l', true, "\"Q\" Bee"}, {'l', true, ""}, {'l', false, ""}}},
    {"the same names through readTextField come back altered", " Ann \r\nAl, Jr\r\n\"Q\" Bee\r\n",
     {{'t', true, "Ann"}, {'t', true, "Al"}, {'t', true, "Jr"}, {'t', true, "Q"}, {'t', true, "Bee"}}},
};

TEST_F(DataFile, FieldsReadFromLines) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        dir.write("DATA.TXT", c.file);
        ASSERT_EQ(openDataFile("DATA.TXT"), FileStatus::ok);
        for (size_t i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE(i);
            const Read& read = c.reads[i];
            if (read.kind == 'n') {
                // No case reads 99 successfully, so a reader that stores something before failing
                // is caught.
                int16_t value = 99;
                // ASSERT, since after one wrong result the later reads would be out of step with
                // their expectations; it leaves the whole test, so the remaining cases are not run
                // either. Both invalid and atEnd count as a failed read here.
                ASSERT_EQ(readNumberFieldChecked(value) == FieldRead::ok, read.ok);
                EXPECT_EQ(value, read.ok ? std::stoi(read.text) : 99);
            } else {
                std::string value = "unchanged";
                ASSERT_EQ(read.kind == 'l' ? readWholeLine(value) : readTextField(value), read.ok);
                EXPECT_EQ(value, read.ok ? read.text : "unchanged");
            }
        }
        // Closed before the next round rewrites DATA.TXT under the same name.
        closeDataFile();
    }
}

TEST_F(DataFile, CheckedNumberTellsTheEndFromAnInvalidField) {
    // The x is invalid but consumed with its comma; the 4 is ended by the end of the file and
    // still counts as a good number. Only the third read finds nothing left.
    dir.write("DATA.TXT", "x,4");
    ASSERT_EQ(openDataFile("DATA.TXT"), FileStatus::ok);
    int16_t value = 0;
    EXPECT_EQ(readNumberFieldChecked(value), FieldRead::invalid);
    EXPECT_EQ(readNumberFieldChecked(value), FieldRead::ok);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(readNumberFieldChecked(value), FieldRead::atEnd);
}

TEST_F(DataFile, WrittenLines) {
    createDataFile("OUT.DAT");
    // A text line goes out as it is, outer blanks and double quotes included. writeValueLine
    // instead puts each string in double quotes and turns those inside it into single ones, so
    // that the field still ends at its own closing quote.
    writeTextLine(" Al, \"Jr\" ");
    writeValueLine({int16_t{-1}});
    writeValueLine({int16_t{0}, std::string("Al, \"Ace\""), std::string("01-02-2026")});
    writeValueLine({int16_t{32767}, int16_t{-32768}});
    // The calls before this one are not checked one by one: the outcome of the whole sequence is
    // taken here, and finishing also closes the file.
    ASSERT_EQ(finishDataFile(), FileStatus::ok);
    EXPECT_EQ(dir.read("OUT.DAT"),
              " Al, \"Jr\" \r\n-1\r\n0,\"Al, 'Ace'\",\"01-02-2026\"\r\n32767,-32768\r\n");
    EXPECT_FALSE(dataFileIsOpen());
}

TEST_F(DataFile, AFailedWriteLeavesTheOldFile) {
    dir.write("OUT.DAT", "old\r\n");
    // Only EXPECT checks stand between this and the switch back, since a failed ASSERT would leave
    // the test with writes still failing.
    failFileWritesForTest(true);
    createDataFile("OUT.DAT");
    writeTextLine("new");
    EXPECT_EQ(finishDataFile(), FileStatus::failed);
    failFileWritesForTest(false);
    EXPECT_EQ(dir.read("OUT.DAT"), "old\r\n");
    EXPECT_FALSE(anyTemporaryLeft());
}

TEST_F(DataFile, AtMostOneFileOpenAndNoWritesWithoutOne) {
    dir.write("A.DAT", "1\r\n");
    dir.write("B.DAT", "2\r\n");
    ASSERT_EQ(openDataFile("A.DAT"), FileStatus::ok);
    // Opening B while A is open takes its place: the next read gives 2, not 1.
    ASSERT_EQ(openDataFile("B.DAT"), FileStatus::ok);
    int16_t value = 0;
    EXPECT_EQ(readNumberFieldChecked(value), FieldRead::ok);
    EXPECT_EQ(value, 2);
    // A failed open closes the file that was open before it, so B is not left readable.
    EXPECT_EQ(openDataFile("MISSING.DAT"), FileStatus::notFound);
    EXPECT_FALSE(dataFileIsOpen());
    // With no file open the line goes nowhere, and the failure is reported by finishDataFile.
    writeTextLine("lost");
    EXPECT_EQ(finishDataFile(), FileStatus::failed);
}

}  // namespace
