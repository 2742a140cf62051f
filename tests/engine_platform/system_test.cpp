// The operating system's layer, through its own calls only, so that the same
// cases hold on every system it has a side for; what only one system has
// (file modes, the Windows player's folder) is tested where it exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/file_replace.h"
#include "engine/system.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace os = tessil::os;

// A folder of its own under the system's temporary folder, with an accented
// name: on Windows a path that passed through the ANSI code page would lose it.
class SystemFiles : public testing::Test {
protected:
    // Paths are kept as UTF-8 strings and go through nativePath at each filesystem call.
    void SetUp() override {
        const std::string name = "fenvoral-système-" + std::to_string(os::monotonicNanos());
        root = fs::temp_directory_path().u8string() + "/" + name;
        // The clock's value can come back after a restart of the machine, so anything left under
        // the same name is cleared first.
        fs::remove_all(os::nativePath(root));
        fs::create_directories(os::nativePath(root));
    }
    void TearDown() override { fs::remove_all(os::nativePath(root)); }

    // Binary, so that line ends come back as they are stored. A missing file reads as an empty
    // text, so comparing with "" would not show that a file exists.
    std::string read(const std::string& path) const {
        std::ifstream in(os::nativePath(path), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void write(const std::string& path, const std::string& bytes) const {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file when the caller goes on.
        std::ofstream(os::nativePath(path), std::ios::binary) << bytes;
    }
    // Folder entries come in no set order; the callers expect one name or none, so the list is not
    // sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(os::nativePath(root)))
            found.push_back(entry.path().filename().u8string());
        return found;
    }
    std::string root;
};

TEST_F(SystemFiles, FoldersAreMadeOnceAndOnlyWhereNothingElseIs) {
    const std::string folder = root + "/réglages";
    std::string error;
    EXPECT_FALSE(os::isFolder(folder));
    ASSERT_TRUE(os::makeFolder(folder, error)) << error;
    EXPECT_TRUE(os::isFolder(folder));
    EXPECT_TRUE(os::makeFolder(folder, error)) << "an existing folder is no failure: " << error;
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask drops the bits for the file's type and leaves the permissions: all for the owner,
    // none for others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif

    const std::string file = root + "/fichier";
    write(file, "x");
    EXPECT_FALSE(os::isFolder(file));
    // A file in the way is a failure, unlike a folder; the error names the path, and the file
    // keeps its content.
    EXPECT_FALSE(os::makeFolder(file, error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(read(file), "x");

    EXPECT_FALSE(os::makeFolder(root + "/absent/dessous", error)) << "one level only";
}

TEST_F(SystemFiles, OpenedFilesAreToldFromFolders) {
    const std::string file = root + "/son.mp3";
    write(file, "ID3");
    std::FILE* f = os::openFile(file, "rb");
    ASSERT_NE(f, nullptr);
    // Asked of the open stream and not of a path, so the answer is about the very thing that was
    // opened.
    EXPECT_TRUE(os::isOrdinaryFile(f));
    std::fclose(f);
    EXPECT_EQ(os::openFile(root + "/absent.mp3", "rb"), nullptr);
#ifndef _WIN32
    // POSIX opens a folder for reading; the sound loader must refuse it.
    std::FILE* folder = os::openFile(root, "rb");
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(os::isOrdinaryFile(folder));
    std::fclose(folder);
#endif
}

TEST_F(SystemFiles, AScratchFileReplacesTheOldOneWithTheExactBytes) {
    const std::string path = root + "/état.txt";
    write(path, "ancien\n");
    std::string scratch, error, reason;
    std::FILE* file = os::createScratchFile(path, scratch, error);
    ASSERT_NE(file, nullptr) << error;
    // The scratch file must lie beside its target, because a rename cannot cross from one file
    // system to another.
    EXPECT_EQ(fs::path(os::nativePath(scratch)).parent_path(), fs::path(os::nativePath(path)).parent_path());
    // Line ends and a zero byte as given: the dumps are compared byte for byte.
    const std::string bytes("a\nb\r\n\0c\n", 8);
    // The string was built with its length, 8, so the zero byte and what follows are written; a
    // call that takes a C string would stop after 5 bytes.
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    // The fourth argument says whether the writing went well: true puts the scratch file in the
    // old one's place, false drops it and keeps the old one.
    ASSERT_TRUE(tessil::commitScratch(file, scratch, path, true, reason)) << reason;
    EXPECT_EQ(read(path), bytes);
    // A scratch file left behind would show here as a second name.
    EXPECT_EQ(names(), std::vector<std::string>{"état.txt"});
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
#endif
}

TEST_F(SystemFiles, AFailedWriteLeavesTheOldFileAndNoScratch) {
    const std::string path = root + "/reglages.txt";
    write(path, "garde\n");
    std::string scratch, error, reason;
    std::FILE* file = os::createScratchFile(path, scratch, error);
    ASSERT_NE(file, nullptr) << error;
    // Half a text is really written, so the test shows that begun work does not reach the old
    // file.
    std::fputs("moitié", file);
    EXPECT_FALSE(tessil::commitScratch(file, scratch, path, false, reason));
    EXPECT_EQ(read(path), "garde\n");
    EXPECT_EQ(names(), std::vector<std::string>{"reglages.txt"});

    // No folder to put the scratch file in.
    EXPECT_EQ(os::createScratchFile(root + "/absent/reglages.txt", scratch, error), nullptr);
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
}

TEST_F(SystemFiles, TwoScratchFilesForOnePathNeverShareAName) {
    const std::string path = root + "/demo.keys";
    std::string first, second, error;
    std::FILE* a = os::createScratchFile(path, first, error);
    // Asked for while the first scratch file is still open, as when two writers save the same path
    // at once.
    std::FILE* b = os::createScratchFile(path, second, error);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr) << error;
    EXPECT_NE(first, second);
    std::fclose(a);
    std::fclose(b);
    // Neither file was committed, so the test has to remove both.
    os::removeFile(first);
    os::removeFile(second);
    EXPECT_TRUE(names().empty());
}

TEST_F(SystemFiles, AReplacementOverAFolderFailsWithTheSystemsReason) {
    const std::string path = root + "/plein";
    ASSERT_TRUE(fs::create_directory(os::nativePath(path)));
    // The file inside shows whether the folder was emptied or replaced by the failed attempt.
    write(path + "/garde", "garde");
    std::string scratch, error, reason;
    std::FILE* file = os::createScratchFile(path, scratch, error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_FALSE(tessil::commitScratch(file, scratch, path, true, reason));
    // The wording is the system's and differs between systems, so the test asks just that there is
    // one.
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(read(path + "/garde"), "garde");
    EXPECT_EQ(names(), std::vector<std::string>{"plein"});
}

TEST(SystemEnvironment, AnEmptyValueIsNotAnUnsetOne) {
    const char* name = "FENVORAL_ESSAI_SYSTEME";
    // Needs a name that the environment running the tests does not set.
    EXPECT_FALSE(os::environmentValue(name).has_value());
    ASSERT_TRUE(os::setEnvironmentValue(name, "", true));
    // Windows cannot hold an empty variable: setting one removes it.
#ifndef _WIN32
    ASSERT_TRUE(os::environmentValue(name).has_value());
    EXPECT_EQ(*os::environmentValue(name), "");
#endif
    ASSERT_TRUE(os::setEnvironmentValue(name, "première", true));
    // With value_or a missing variable fails the comparison, where reading an empty optional would
    // be undefined.
    EXPECT_EQ(os::environmentValue(name).value_or("unset"), "première");
    // The last argument allows replacing. With false the call still succeeds, but the value
    // already there stays.
    ASSERT_TRUE(os::setEnvironmentValue(name, "seconde", false));
    EXPECT_EQ(os::environmentValue(name).value_or("unset"), "première") << "kept unless replaced";
    ASSERT_TRUE(os::setEnvironmentValue(name, "seconde", true));
    EXPECT_EQ(os::environmentValue(name).value_or("unset"), "seconde");
}

#ifdef _WIN32
TEST(SystemEnvironment, ThePlayersFolderIsTheGamesOwnUnderAppData) {
    // The variable belongs to the whole process, so it is saved here and put back at the end for
    // the tests that follow.
    const std::optional<std::string> saved = os::environmentValue("APPDATA");
    ASSERT_TRUE(os::setEnvironmentValue("APPDATA", "C:\\Users\\Zoé\\AppData\\Roaming", true));
    // The folder takes the game's name with a capital, and settings and data share it on Windows.
    EXPECT_EQ(os::playerFolder(os::PlayerFolder::Settings, "fenvoral"), "C:\\Users\\Zoé\\AppData\\Roaming\\Fenvoral");
    EXPECT_EQ(os::playerFolder(os::PlayerFolder::Data, "fenvoral"), "C:\\Users\\Zoé\\AppData\\Roaming\\Fenvoral");
    ASSERT_TRUE(os::setEnvironmentValue("APPDATA", "", true));
    // Without APPDATA the answer is an empty text, not a path relative to the current folder.
    EXPECT_EQ(os::playerFolder(os::PlayerFolder::Settings, "fenvoral"), "");
    os::setEnvironmentValue("APPDATA", saved.value_or(""), true);
}
#endif

// Windows names the language its user reads it in as a locale name
// ("en-US"); POSIX names none, so that the locale's variables decide.
TEST(SystemEnvironment, TheInterfaceLanguageIsALocaleNameOnWindowsAlone) {
    const std::string name = os::userInterfaceLanguage();
#ifdef _WIN32
    // The whole name must match: "fr" and "en-US" do, while a POSIX form such as "en_US.UTF-8"
    // does not, because of its underscore and dot.
    EXPECT_TRUE(std::regex_match(name, std::regex("[a-z]{2,3}(-[A-Za-z0-9-]+)?"))) << "'" << name << "'";
#else
    EXPECT_EQ(name, "");
#endif
}

TEST(SystemProcess, TheExecutableIsThisTestProgram) {
    const std::string path = os::executablePath();
    ASSERT_FALSE(path.empty());
    const fs::path native = os::nativePath(path);
    EXPECT_TRUE(native.is_absolute()) << path;
    // The stem leaves out the extension, so one name serves with or without ".exe".
    EXPECT_EQ(native.stem().u8string(), "engine_platform_tests");
    EXPECT_TRUE(fs::is_regular_file(native)) << path;
}

TEST(SystemProcess, OnlyLibrariesAlreadyLoadedAreSearched) {
#ifdef _WIN32
    const char* loaded = "kernel32.dll";
    const char* function = "lstrlenA";
    const char* present = "mapi32.dll";
#else
    const char* loaded = "libc.so.6";
    const char* function = "strlen";
    // On the machine (the sound library's dependency) but not in this program.
    const char* present = "libasound.so.2";
#endif
    using Length = int (*)(const char*);
    void* found = os::loadedLibraryFunction(loaded, function);
    ASSERT_NE(found, nullptr);
    Length length = nullptr;
    // The address is copied byte by byte, since C++ does not promise a cast from an object pointer
    // to a function pointer.
    std::memcpy(&length, &found, sizeof found);
    // Calling it proves that the address is the function asked for, not merely that it is not
    // null.
    EXPECT_EQ(length("abc"), 3);
    EXPECT_EQ(os::loadedLibraryFunction(loaded, "fenvoral_no_such_function"), nullptr);
    EXPECT_EQ(os::loadedLibraryFunction(present, "snd_lib_error_set_handler"), nullptr);
#ifndef _WIN32
    // RTLD_NOLOAD gives a handle just for a library that is already loaded, so this check does not
    // load it either.
    EXPECT_EQ(dlopen(present, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the search loaded it";
#endif
}

TEST(SystemTime, ASleepNeverEndsEarly) {
    // Only the lower bound is checked, because a busy machine may wake the program late. 250 µs
    // must take at least 250000 ns.
    for (const std::int64_t micros : {1, 250, 1000, 4000, 15000}) {
        const std::int64_t before = os::monotonicNanos();
        os::sleepMicros(micros);
        EXPECT_GE(os::monotonicNanos() - before, micros * 1000) << micros << " µs";
    }
    const std::int64_t before = os::monotonicNanos();
    os::sleepMicros(0);
    // A negative time must not turn into a huge wait; the test would hang here.
    os::sleepMicros(-5);
    EXPECT_GE(os::monotonicNanos(), before);
}

#ifndef _WIN32
// Each case in a process of its own (a death test), since the handlers are
// the process's: the request taken, the request refused, a signal ignored
// from the start.
int stopRequests = 0;
// Counts the request before answering, so the result is true and the program goes on.
bool takeStop() { return ++stopRequests > 0; }
bool refuseStop() { return false; }

TEST(SystemStop, EachStopSignalReachesTheRequestAndTheProgramGoesOn) {
    // The count lives in the child process, so its exit code carries it back: three signals taken
    // give 3. A signal that still ended the child would fail ExitedWithCode.
    EXPECT_EXIT(
        {
            os::onStopRequests(takeStop);
            for (int number : {SIGINT, SIGTERM, SIGHUP}) raise(number);
            std::_Exit(stopRequests);
        },
        testing::ExitedWithCode(3), "");
}

TEST(SystemStop, ARefusedRequestEndsTheProgramByItsSignal) {
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        // The child must die of the signal itself, so that its parent sees the real cause. If
        // raise came back, the exit with 0 would fail the test.
        EXPECT_EXIT(
            {
                os::onStopRequests(refuseStop);
                raise(number);
                std::_Exit(0);
            },
            testing::KilledBySignal(number), "")
            << number;
    }
}

TEST(SystemStop, ASignalIgnoredFromTheStartStaysIgnored) {
    // SIGHUP is ignored before the handlers are set, as nohup does for the programs it starts. It
    // must stay so: SIGTERM alone is counted, giving 1, where 2 would mean that the ignored signal
    // had been given a handler.
    EXPECT_EXIT(
        {
            signal(SIGHUP, SIG_IGN);
            os::onStopRequests(takeStop);
            raise(SIGHUP);
            raise(SIGTERM);
            std::_Exit(stopRequests);
        },
        testing::ExitedWithCode(1), "");
}
#endif

}  // namespace
