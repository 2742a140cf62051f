// Reading a file named by the player whole, and tidying the scratch files a
// killed write leaves: what is refused is refused at once (a pipe with no
// writer must not hang the start, a device must not be read without end), and
// only the stale scratches of the file itself are removed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/file_read.h"
#include "engine/file_replace.h"
#include "engine/key_script.h"
#include "engine/system.h"
#include "tests/cas_nommes.h"

namespace {

namespace fs = std::filesystem;
using tessil::WholeRead;

class Scratch : public testing::Test {
public:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fenvoral-file-read-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code links;  // a link has no permissions of its own
        for (const auto& e : fs::directory_iterator(root))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, links);
        fs::remove_all(root);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
        return root / name;
    }
    fs::path root;
};

struct ReadCase {
    const char* nom;
    fs::path (*make)(Scratch&);  // the path to read, made under the fixture's root
    WholeRead expected;
    const char* text;   // what is read, when it is
    const char* error;  // part of the message, when it is not
};

using essai::operator<<;

class WholeReads : public Scratch, public testing::WithParamInterface<ReadCase> {};

constexpr std::size_t kLimit = 10;

const ReadCase kReads[] = {
    {"a_plain_file", [](Scratch& s) { return s.write("a", "0 down c\n"); }, WholeRead::Read, "0 down c\n", ""},
    {"exactly_the_limit", [](Scratch& s) { return s.write("a", "0123456789"); }, WholeRead::Read, "0123456789", ""},
    {"an_empty_file", [](Scratch& s) { return s.write("a", ""); }, WholeRead::Read, "", ""},
    {"a_link_to_a_plain_file",
     [](Scratch& s) {
         s.write("a", "lu");
         fs::create_symlink(s.root / "a", s.root / "lien");
         return s.root / "lien";
     },
     WholeRead::Read, "lu", ""},
    {"nothing_there", [](Scratch& s) { return s.root / "absent"; }, WholeRead::Missing, "", "absent: cannot open"},
    {"a_missing_folder_on_the_way", [](Scratch& s) { return s.root / "absent" / "a"; }, WholeRead::Missing, "",
     "cannot open"},
    {"one_byte_too_many", [](Scratch& s) { return s.write("a", "0123456789A"); }, WholeRead::Refused, "",
     "larger than 10 bytes"},
    {"a_folder", [](Scratch& s) { return s.root; }, WholeRead::Refused, "", "is a folder, not a file"},
    {"a_pipe_with_no_writer",
     [](Scratch& s) {
         EXPECT_EQ(mkfifo((s.root / "tube").c_str(), 0600), 0);
         return s.root / "tube";
     },
     WholeRead::Refused, "", "is not a plain file"},
    {"an_endless_device", [](Scratch&) { return fs::path("/dev/zero"); }, WholeRead::Refused, "",
     "is not a plain file"},
    {"a_link_to_a_device",
     [](Scratch& s) {
         fs::create_symlink("/dev/zero", s.root / "zero");
         return s.root / "zero";
     },
     WholeRead::Refused, "", "is not a plain file"},
    {"a_file_beneath_a_file",
     [](Scratch& s) {
         s.write("a", "x");
         return s.root / "a" / "b";
     },
     WholeRead::Missing, "", "cannot open"},
};

TEST_P(WholeReads, TakeOnlyPlainFilesUpToTheLimit) {
    const ReadCase& c = GetParam();
    const fs::path path = c.make(*this);
    std::string text = "before", error;
    EXPECT_EQ(tessil::readWholeFile(path.string(), kLimit, text, error), c.expected) << error;
    if (c.expected == WholeRead::Read) {
        EXPECT_EQ(text, c.text);
    } else {
        EXPECT_EQ(error.rfind(path.string() + ":", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeReads, testing::ValuesIn(kReads), essai::NomDuCas{});

TEST_F(Scratch, AFileNobodyMayReadIsRefusedNotMissing) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const fs::path path = write("a", "muet = oui\n");
    fs::permissions(path, fs::perms::none);
    std::string text, error;
    EXPECT_EQ(tessil::readWholeFile(path.string(), kLimit * 10, text, error), WholeRead::Refused);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

TEST(ByteOrderMark, OnlyALeadingMarkIsTakenAway) {
    EXPECT_EQ(tessil::withoutByteOrderMark("\xEF\xBB\xBFmuet = oui\n"), "muet = oui\n");
    EXPECT_EQ(tessil::withoutByteOrderMark("\xEF\xBB\xBF"), "");
    EXPECT_EQ(tessil::withoutByteOrderMark("\xEF\xBB\xBF\xEF\xBB\xBF"), "\xEF\xBB\xBF");
    EXPECT_EQ(tessil::withoutByteOrderMark("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
    EXPECT_EQ(tessil::withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(tessil::withoutByteOrderMark(""), "");
}

TEST_F(Scratch, AKeyScriptMayStartWithAByteOrderMark) {
    const fs::path path = write("s.keys", "\xEF\xBB\xBF# a script\n3 down left\n");
    std::vector<tessil::ScriptedKey> keys;
    std::string error;
    ASSERT_TRUE(tessil::readKeyScript(path.string(), keys, error)) << error;
    EXPECT_EQ(keys, (std::vector<tessil::ScriptedKey>{{3, tessil::KeyEvent::Down, tessil::VK_LEFT}}));
}

TEST_F(Scratch, OnlyTheStaleScratchesOfTheFileAreRemoved) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const struct {
        const char* name;
        bool stale;
        bool removed;
    } files[] = {
        {"reglages.txt", true, false},          // the file itself
        {"reglages.txt.aB3xZ9", true, true},    // a killed write's scratch
        {"reglages.txt.Qw12er", true, true},    //
        {"reglages.txt.Kp0Lm7", false, false},  // a write that may still be going on
        {"reglages.txt.aB3xZ", true, false},    // not the scratch pattern: five letters
        {"reglages.txt.aB3xZ90", true, false},  // seven
        {"reglages.txt.aB-xZ9", true, false},   // not a letter or a digit
        {"reglages.txtXaB3xZ9", true, false},   // no dot
        {"autre.txt.aB3xZ9", true, false},      // another file's
        {"Reglages.txt.aB3xZ9", true, false},   // another file's, by case
    };
    for (const auto& f : files) {
        write(f.name, "x");
        if (f.stale) fs::last_write_time(root / f.name, old);
    }
    fs::create_directory(root / "reglages.txt.Dossr1");  // a folder of that name is not a scratch file
    fs::last_write_time(root / "reglages.txt.Dossr1", old);

    EXPECT_EQ(tessil::removeStaleScratches((root / "reglages.txt").string(), std::chrono::seconds(60)), 2);
    for (const auto& f : files) EXPECT_EQ(fs::exists(root / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(root / "reglages.txt.Dossr1"));
    // A folder that does not exist has nothing to tidy.
    EXPECT_EQ(tessil::removeStaleScratches((root / "absent" / "reglages.txt").string(), std::chrono::seconds(60)), 0);
}

TEST_F(Scratch, AScratchOfARealWriteMatchesThePatternThatIsTidied) {
    // The pattern tidied is the one the writes make: a scratch left where a
    // rename failed (a folder stands where the file should be) is one.
    const fs::path target = root / "plein";
    fs::create_directory(target);
    std::string scratch, error;
    std::FILE* file = tessil::os::createScratchFile(target.string(), scratch, error);
    ASSERT_NE(file, nullptr) << error;
    std::fclose(file);
    fs::last_write_time(scratch, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(tessil::removeStaleScratches(target.string(), std::chrono::seconds(60)), 1);
    EXPECT_FALSE(fs::exists(scratch));
}

}  // namespace
