// The music-string reader: the entries each string queues, the length and octave tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/sound_notes.h"

namespace {

using Entries = std::vector<music::Entry>;

Entries read(const std::string& text, MusicReader& reader) {
    Entries entries;
    readMusic(text, reader, entries);
    return entries;
}

// Built by appending: GCC 12 warns falsely on "literal" + std::string.
std::string join(const char* a, int number, const char* b) {
    std::string text = a;
    text += std::to_string(number);
    text += b;
    return text;
}

void expectEntries(const Entries& actual, const Entries& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_EQ(actual[i].frequency, expected[i].frequency);
        EXPECT_EQ(actual[i].steps, expected[i].steps);
    }
}

struct StringCase {
    const char* music;
    Entries entries;
};

const StringCase kStrings[] = {
    {"MBL8O1EO0E", {{165, 87}, {0, 12}, {82, 87}, {0, 12}}},
    {"MBL16O5CP16C", {{2093, 43}, {0, 6}, {0, 50}, {2093, 43}, {0, 6}}},
    {"MBL32O2DEFG", {{294, 21}, {0, 3}, {330, 21}, {0, 3}, {349, 21}, {0, 3}, {392, 21}, {0, 3}}},
    {"MBL32O1GG+AA+", {{196, 21}, {0, 3}, {208, 21}, {0, 3}, {220, 21}, {0, 3}, {233, 21}, {0, 3}}},
    {"MFL16O0AO1C+EF+", {{110, 43}, {0, 6}, {139, 43}, {0, 6}, {165, 43}, {0, 6}, {185, 43}, {0, 6}}},
    // E and C of octave 4 lie on a half Hz: halves go up.
    {"MBL48O4EDCO3BA", {{1319, 14}, {0, 2}, {1175, 14}, {0, 2}, {1047, 14}, {0, 2}, {988, 14}, {0, 2},
                        {880, 14}, {0, 2}}},
    {"MBL3O0E", {{82, 232}, {0, 33}}},
    {"MFL16O0BO1D+F+G+L2B", {{123, 43}, {0, 6}, {156, 43}, {0, 6}, {185, 43}, {0, 6}, {208, 43}, {0, 6},
                             {247, 350}, {0, 50}}},
    // Settings alone queue nothing.
    {"MFL4O3", {}},
    {"", {}},
};

TEST(MusicReader, EntriesOfTheGamesStrings) {
    for (const StringCase& c : kStrings) {
        SCOPED_TRACE(c.music);
        MusicReader reader;
        expectEntries(read(c.music, reader), c.entries);
    }
}

TEST(MusicReader, LengthTable) {
    struct Length {
        int length, steps, tone, silence;
    };
    const Length kLengths[] = {{2, 400, 350, 50}, {3, 266, 232, 33}, {4, 200, 175, 25}, {8, 100, 87, 12},
                               {16, 50, 43, 6},   {32, 25, 21, 3},   {48, 16, 14, 2}};
    for (const Length& l : kLengths) {
        SCOPED_TRACE(l.length);
        MusicReader reader;
        expectEntries(read(join("O2L", l.length, "A"), reader), {{440, l.tone}, {0, l.silence}});
        expectEntries(read(join("P", l.length, ""), reader), {{0, l.steps}});
    }
    // Lengths whose eighth is below one step have no silent part; the tone keeps at least one step.
    MusicReader reader;
    expectEntries(read("O2L64A", reader), {{440, 10}, {0, 1}});
}

TEST(MusicReader, OctaveTable) {
    struct Note {
        const char* music;
        int frequency;
    };
    const Note kNotes[] = {{"O0A", 110},  {"O2A", 440},   {"O4A", 1760},  {"O6A", 7040},  {"O0C", 65},
                           {"O2C", 262},  {"O5C", 2093},  {"O6C", 4186},  {"O1E", 165},   {"O0E", 82},
                           {"O6B", 7902}, {"O0G+", 104},  {"O3A+", 932},  {"O5F+", 2960}};
    for (const Note& n : kNotes) {
        SCOPED_TRACE(n.music);
        MusicReader reader;
        std::string music = "L4";
        music += n.music;
        Entries entries = read(music, reader);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].frequency, n.frequency);
    }
}

TEST(MusicReader, ModeLengthAndOctaveCarryIntoTheNextString) {
    MusicReader reader;
    EXPECT_TRUE(reader.foreground);
    read("MBL16O5C", reader);
    EXPECT_FALSE(reader.foreground);
    // No mode, length or octave of its own: all three come from the string before.
    expectEntries(read("C", reader), {{2093, 43}, {0, 6}});
    EXPECT_FALSE(reader.foreground);
    read("MF", reader);
    EXPECT_TRUE(reader.foreground);
}

TEST(ToneSteps, TicksRoundedToSteps) {
    struct Ticks {
        double ticks;
        int steps;
    };
    const Ticks kTicks[] = {{0.1, 2}, {1, 22}, {0.5, 11}, {0.02, 0}, {0.03, 1}, {2.5, 55}};
    for (const Ticks& t : kTicks) {
        SCOPED_TRACE(t.ticks);
        EXPECT_EQ(toneSteps(t.ticks), t.steps);
    }
}

}  // namespace
