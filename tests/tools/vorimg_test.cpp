// vorimg: image -> source -> image gives back every byte of any file; the shipped sources are its own dumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the image tool as a separate process in a scratch directory and compares the files it
// writes. Byte strings, handmade, pseudo-random or read from the shipped images, pass through
// dump, build and a second dump, and the rebuilt bytes must equal the ones put in. A last test
// damages a good dump in a different way for each case and expects build to fail without leaving
// an output file. The random inputs come from fixed seeds, so a failing case can be repeated.
const fs::path kTool = VOR_IMAGE_TOOL;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class Vorimg : public ::testing::Test {
protected:
    // Built when the fixture is constructed, when gtest has already set the current test. The
    // process id and test name keep tests that run at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / uniqueName();

    static std::string uniqueName() {
        std::string name = "vorimg_test_";
        name += std::to_string(::getpid());
        name += '_';
        name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return name;
    }
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Each part is quoted so that a blank in a path survives the shell. The result is the raw
    // status of std::system, so callers compare it only with 0.
    static int run(const char* verb, const fs::path& in, const fs::path& out) {
        std::string command;
        for (const std::string& part : {kTool.string(), std::string(verb), in.string(), out.string()}) {
            command += '"';
            command += part;
            command += "\" ";
        }
        command += "2>/dev/null";
        return std::system(command.c_str());
    }
    // Dumps `bytes`, builds the dump and returns the rebuilt file; the source of the rebuilt
    // file must be the same dump.
    std::string roundTrip(const std::string& bytes) {
        writeFile(dir / "in.img", bytes);
        // EXPECT and not ASSERT, because the fatal macros need a function that returns void; after
        // a failed step the later ones still run and report.
        EXPECT_EQ(run("dump", dir / "in.img", dir / "in.txt"), 0);
        EXPECT_EQ(run("build", dir / "in.txt", dir / "out.img"), 0);
        EXPECT_EQ(run("dump", dir / "out.img", dir / "out.txt"), 0);
        // Comparing inside EXPECT_TRUE keeps gtest from printing both whole dumps when they
        // differ.
        EXPECT_TRUE(readFile(dir / "in.txt") == readFile(dir / "out.txt")) << "the rebuilt image dumps differently";
        return readFile(dir / "out.img");
    }
};

std::string randomBytes(size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Both fields are stored low byte first and must fit in 16 bits: a length of 4000 (0x0FA0) becomes
// A0 0F.
std::string header(unsigned offset, unsigned length) {
    return std::string{'\xFD', '\x00', '\xB8', static_cast<char>(offset & 0xFF), static_cast<char>(offset >> 8),
                       static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
}

TEST_F(Vorimg, AnyFileComesBackByteForByte) {
    std::string zerosAndBlanks = header(0, 16384) + std::string(16384, '\0');
    for (size_t at = 7; at < 4007; at += 4) zerosAndBlanks[at] = ' ';  // every other cell code 32, the rest 0
    // 7 + 4000 + 12384 makes 16391 bytes, so index 9000 breaks the run of zeros in its middle and
    // 16390 is the very last byte.
    std::string sparseHidden = header(0, 16384) + randomBytes(4000, 7) + std::string(12384, '\0');
    sparseHidden[9000] = '\x01';
    sparseHidden[16390] = '\xFF';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"shorter than a header", "\xFD\x00\xB8"},
        {"header alone", header(0, 16384)},
        {"visible cells only, offset 0 length 4000", header(0, 4000) + randomBytes(4000, 1)},
        {"odd length inside the cells", header(0, 3999) + randomBytes(3001, 2)},
        {"full random image", randomBytes(16391, 3)},
        {"longer than video memory", randomBytes(20000, 4)},
        {"code 0 beside code 32", zerosAndBlanks},
        {"zeros broken by single bytes in hidden memory", sparseHidden},
        {"odd header fields", std::string("\x12\x34\x56\x78\x9A\xBC\xDE", 7) + randomBytes(16384, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roundTrip(c.bytes), c.bytes);
    }
}

TEST_F(Vorimg, ShippedSourcesAreTheirImagesDumps) {
    const char* names[] = {"SETUP.IMG", "MAIN.IMG", "MASTERS.IMG", "HELP.PG1", "HELP.PG2", "HELP.PG3",
                           "HELP.PG4",  "HELP.PG5", "HELP.PG6",    "HELP.PG7", "HELP.PG8", "HELP.PG9"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        fs::path image = fs::path(VOR_DATA_DIR) / name;
        std::string bytes = readFile(image);
        EXPECT_EQ(roundTrip(bytes), bytes);
        // shipped.txt is reused for every name, so a failed dump has to stop the test here; the
        // comparison below could otherwise read the dump of the image before.
        ASSERT_EQ(run("dump", image, dir / "shipped.txt"), 0);
        bool same = readFile(dir / "shipped.txt") ==
                    readFile(fs::path(VOR_SOURCE_DIR) / "data" / "screens" / (std::string(name) + ".txt"));
        EXPECT_TRUE(same) << "the source is not the image's own dump: rewrite it with vorimg dump";
    }
}

TEST_F(Vorimg, MalformedSourcesAreRefused) {
    writeFile(dir / "good.img", header(0, 16384) + std::string(16384, '\x20'));
    ASSERT_EQ(run("dump", dir / "good.img", dir / "good.txt"), 0);
    std::string good = readFile(dir / "good.txt");
    // The + 1 steps over the newline to the start of the line, and a further + 3 in the cases
    // skips the label to the first cell. Each search starts from the previous hit, which ties the
    // fg and bg lines to row 05.
    size_t row5 = good.find("\n05|") + 1, fg5 = good.find("\nfg|", row5) + 1, bg5 = good.find("\nbg|", fg5) + 1;
    // Works on a copy, so that each case carries only its own damage.
    auto edited = [&](size_t at, size_t length, const std::string& with) {
        std::string source = good;
        return source.replace(at, length, with);
    };
    const struct {
        const char* what;
        std::string source;
    } cases[] = {
        {"a glyph row one cell short", edited(row5 + 3, 1, "")},
        {"a glyph outside code page 437", edited(row5 + 3, 1, "€")},
        {"a colour that is not a hex digit", edited(fg5 + 3, 1, "G")},
        {"a background row missing", edited(bg5, good.find('\n', bg5) + 1 - bg5, "")},
        {"hidden memory cut short", good.substr(0, good.rfind("zeros")) + "zeros 100\n"},
        {"a line after the image", good + "zeros 1\n"},
        {"a header field missing", edited(good.find("segment"), good.find('\n', good.find("segment")) + 1 -
                                                                    good.find("segment"), "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir / "bad.txt", c.source);
        EXPECT_NE(run("build", dir / "bad.txt", dir / "bad.img"), 0);
        // Nothing removes bad.img between cases, so a file left by one case fails the later ones
        // too; the trace of the first failure names the culprit.
        EXPECT_FALSE(fs::exists(dir / "bad.img"));
    }
}

}  // namespace
