// The player's folders and the atomic replacement of a file in them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/user_files.h"
#include "tests/cas_nommes.h"

namespace {

namespace fs = std::filesystem;

// One row of the folder table: nullptr stands for a variable that is not set, "" for one set to
// nothing, and an expected "" means that no folder can be named.
struct FolderCase {
    const char* nom;
    const char* xdg;
    const char* home;
    const char* expected;
};

using essai::operator<<;

class UserFolderCases : public testing::TestWithParam<FolderCase> {};

TEST_P(UserFolderCases, FollowTheBaseDirectoryRule) {
    const FolderCase& c = GetParam();
    // ".config" only counts under the home folder: /home/lou gives /home/lou/.config/fenvoral,
    // while an XDG value of /x/conf gives /x/conf/fenvoral.
    EXPECT_EQ(tessil::userFolder(c.xdg, c.home, ".config", "fenvoral"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolderCases,
    testing::Values(FolderCase{"an_absolute_xdg_folder", "/x/conf", "/home/lou", "/x/conf/fenvoral"},
                    FolderCase{"xdg_unset_gives_the_folder_in_home", nullptr, "/home/lou",
                               "/home/lou/.config/fenvoral"},
                    FolderCase{"an_empty_xdg_counts_as_unset", "", "/home/lou", "/home/lou/.config/fenvoral"},
                    // A relative value is ignored, as the XDG rules say.
                    FolderCase{"a_relative_xdg_is_ignored", "conf", "/home/lou", "/home/lou/.config/fenvoral"},
                    FolderCase{"an_empty_home_gives_nothing", nullptr, "", ""},
                    FolderCase{"neither_set_gives_nothing", nullptr, nullptr, ""},
                    FolderCase{"a_relative_home_gives_nothing", nullptr, "maison", ""},
                    FolderCase{"an_absolute_xdg_folder_needs_no_home", "/x/conf", nullptr, "/x/conf/fenvoral"}),
    essai::NomDuCas{});

TEST(UserFolders, ComeFromTheEnvironment) {
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/tmp/essai-conf", 1);
    // A relative value must be passed over, so the data folder expected below comes from HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/tmp/essai-home", 1);
    EXPECT_EQ(tessil::userConfigFolder("fenvoral"), "/tmp/essai-conf/fenvoral");
    EXPECT_EQ(tessil::userDataFolder("fenvoral"), "/tmp/essai-home/.local/share/fenvoral");
    setenv("XDG_CACHE_HOME", "/tmp/essai-cache", 1);
    EXPECT_EQ(tessil::userCacheFolder("fenvoral"), "/tmp/essai-cache/fenvoral");
    // With the variables gone, the same calls must now answer from HOME, which also shows that no
    // earlier answer is kept between calls.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(tessil::userConfigFolder("fenvoral"), "/tmp/essai-home/.config/fenvoral");
    EXPECT_EQ(tessil::userCacheFolder("fenvoral"), "/tmp/essai-home/.cache/fenvoral");
    // The environment belongs to the whole process. The checks above are EXPECT, not ASSERT, so a
    // failed one still reaches this line.
    setenv("HOME", home.c_str(), 1);
}

// Each test gets an empty folder of its own; the process id in its name keeps test processes
// running side by side apart.
class UserFiles : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fenvoral-user-files-" + std::to_string(getpid()));
        // An earlier process with the same id may have left files here, and they would upset the
        // counts of entries().
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A file that cannot be opened reads as an empty string, so a match with non-empty text also
    // proves that the file exists.
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Everything under the root, to see that no temporary file is left.
    std::size_t entries() const {
        // Files and folders count alike at every depth; the root itself does not.
        std::size_t n = 0;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) ++n;
        return n;
    }
    fs::path root;
};

TEST_F(UserFiles, TheFirstWriteMakesThePrivateFolders) {
    const fs::path file = root / "conf" / "fenvoral" / "reglages.txt";
    std::string error;
    ASSERT_TRUE(tessil::writeUserFile(file.string(), "echelle 2\n", error)) << error;
    EXPECT_EQ(read(file), "echelle 2\n");
    for (const fs::path& folder : {root / "conf", root / "conf" / "fenvoral"}) {
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        // The mask drops the file type bits from st_mode, leaving the permissions: 0700 is access
        // for the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    // The two folders and the file.
    EXPECT_EQ(entries(), 3u);
}

TEST_F(UserFiles, AWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = root / "demo.txt";
    std::string error;
    // The long text goes first: writing the 6 bytes of the second over it in place would leave
    // 4994 old ones behind.
    ASSERT_TRUE(tessil::writeUserFile(file.string(), std::string(5000, 'a'), error)) << error;
    ASSERT_TRUE(tessil::writeUserFile(file.string(), "court\n", error)) << error;
    EXPECT_EQ(read(file), "court\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(UserFiles, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    // A file where a folder should be: the folder cannot be made.
    std::ofstream(root / "bouchon") << "x";
    std::string error;
    EXPECT_FALSE(tessil::writeUserFile((root / "bouchon" / "reglages.txt").string(), "y", error));
    EXPECT_NE(error.find("bouchon"), std::string::npos) << error;

    // A folder where the file should be: the rename fails, the folder stays.
    fs::create_directories(root / "dossier" / "plein");
    // This file makes the folder non-empty and serves as a witness: its text is read back after
    // the failed write.
    std::ofstream(root / "dossier" / "plein" / "garde") << "garde";
    // Emptied so that the text searched below can only come from the second failure.
    error.clear();
    EXPECT_FALSE(tessil::writeUserFile((root / "dossier" / "plein").string(), "y", error));
    EXPECT_NE(error.find("plein"), std::string::npos) << error;
    EXPECT_EQ(read(root / "dossier" / "plein" / "garde"), "garde");
    EXPECT_EQ(entries(), 4u);  // bouchon, dossier, plein, garde: no temporary left

    // An empty path is what userFolder gives when there is no usable folder, so it must be refused
    // here.
    EXPECT_FALSE(tessil::makeUserFolder("", error));
}

}  // namespace
