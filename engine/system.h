// The operating system, in one place: everything the engine, the game and its
// tools ask of it beyond the C++ standard library goes through these calls,
// with one side for POSIX (system_posix.cpp) and one for Windows
// (system_win32.cpp). No other file includes an operating system's headers,
// SDL's backend aside.
//
// Paths and texts are UTF-8 everywhere in the program; the Windows side turns
// them into UTF-16 at its calls and back. Failures come back as false (or an
// empty value) with a message naming the path and the system's reason.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace tessil::os {

// --- Paths and files ---------------------------------------------------------

// A path the standard library's streams and std::filesystem can open, from
// a UTF-8 path (on Windows a narrow path would be read in the ANSI code page).
std::filesystem::path nativePath(const std::string& utf8);

// The full path of the running executable (symbolic links resolved on
// POSIX), or empty when the system cannot tell.
std::string executablePath();

// fopen with a UTF-8 path; `mode` as fopen's. On Windows a file opened
// without 'b' would turn "\n" into "\r\n": pass "rb"/"wb" for bytes.
std::FILE* openFile(const std::string& path, const char* mode);

bool isFolder(const std::string& path);
// Whether `path` names an ordinary file (not a folder).
bool isFile(const std::string& path);

// Whether an open file is an ordinary file (not a folder, pipe or device).
bool isOrdinaryFile(std::FILE* file);

// Makes one folder, readable by its owner only where the system has such
// modes. True also when it already exists as a folder.
bool makeFolder(const std::string& path, std::string& error);

// The characters that separate a path's parts: "/" on POSIX, "\\/" on Windows.
const char* pathSeparators();

// --- Replacing a file in one step ---------------------------------------------

// Creates a new scratch file beside `path` (same folder, so the replacement
// never crosses file systems), readable by all, open for binary writing.
// Null with a message naming `path`.
std::FILE* createScratchFile(const std::string& path, std::string& scratch, std::string& error);

// Flushes `file` down to the disk, so that a crash after the replacement
// cannot leave an empty file in the old one's place.
bool flushToDisk(std::FILE* file);

// Puts the closed scratch file in place of `path`, replacing any file there
// in one step; on failure the scratch is removed, `path` is untouched and
// `reason` gets the system's words for it.
bool replaceWithScratch(const std::string& scratch, const std::string& path, std::string& reason);

void removeFile(const std::string& path);

// Whether `name` is a name createScratchFile gives the scratch files of a
// file named `fileName` (names only, no folders), so that those a killed
// write left can be told from anything else beside it.
bool isScratchName(const std::string& name, const std::string& fileName);

// --- The player's folders and the environment ------------------------------

enum class PlayerFolder { Settings, Data, Cache };

// Where `app`'s settings, recorded files or caches go for this user: the XDG
// folders on POSIX (engine/user_files.h says the rule), %APPDATA%\App on
// Windows (with the name's first letter capitalised, as Windows shows
// programs), %LOCALAPPDATA%\App for the caches, which need not roam.
// Empty when the environment gives none.
std::string playerFolder(PlayerFolder which, const char* app);

// The environment variable `name`, or nothing when it is unset.
std::optional<std::string> environmentValue(const char* name);

// Sets `name` for this process (and the programs and libraries it starts
// afterwards); an existing value is kept unless `replace`.
bool setEnvironmentValue(const char* name, const std::string& value, bool replace);

// Removes `name` from this process's environment.
void unsetEnvironmentValue(const char* name);

// Runs this program again, with the same command line and standard streams
// and with `name` set to `value` in its environment, waits for it and gives
// its exit code. False (nothing run) where that cannot be done.
bool runAgainWith(const char* name, const std::string& value, int& exitCode);

// Whether this process is one that runAgainWith started; the first call
// tells the waiting process which one it is to wait for.
bool startedAgain();

// Whether the user's locale (from the environment) writes text as UTF-8.
bool localeIsUtf8();

// The language the user has the system speak, as Windows names it ("fr-FR",
// "en-US"): its user interface language, else its locale. Empty on POSIX,
// whose players give theirs in the locale's variables.
std::string userInterfaceLanguage();

// --- Threads and time --------------------------------------------------------

// Raises the calling thread a step above normal, where the system lets an
// ordinary user do so (the window's message thread: its work is short and
// must not wait behind the game's).
void raiseThreadPriority();

// Sleeps at least `micros`, as precisely as the system can; the first call on
// a thread sets its timer up. Never waits less than asked.
void sleepMicros(std::int64_t micros);

// The most a sleep on this system is expected to overrun, for the frame
// limiter's margin of spinning (engine/platform_clock.cpp).
std::int64_t sleepOverrunCapMicros();

// The system's monotonic clock, in nanoseconds from an unspecified start;
// the same clock other programs on the machine read (the benchmarks).
std::int64_t monotonicNanos();

// --- Stopping ----------------------------------------------------------------

// Calls `request` each time the system asks the program to stop: SIGINT,
// SIGTERM and SIGHUP on POSIX, a console's Ctrl+C, Ctrl+Break and close on
// Windows. It runs in a signal handler, or on a thread of the system's, so it
// may only touch lock-free atomics. True: the request is taken; false (asked
// once too often): the system's own end follows, as if nothing had caught
// it. A signal the program was started with ignored (nohup) stays ignored.
void onStopRequests(bool (*request)());

// A write to a pipe or socket whose reader is gone fails instead of ending
// the program (POSIX's SIGPIPE; nothing to do on Windows).
void ignoreBrokenPipes();

// This process's number: a process forked from it has another.
std::int64_t processId();

// Ends the process at once with `code`: no exit handler, no destructor.
[[noreturn]] void endProcessNow(int code);

// --- Memory ------------------------------------------------------------------

// The most address space this process may map, in bytes: POSIX's soft
// RLIMIT_AS (`ulimit -v`). Nothing when unlimited, and on Windows, which has
// no such limit (a job's limit counts committed memory, not what is mapped).
std::optional<std::uint64_t> addressSpaceLimit();

// Makes every thread allocate from the one heap of the C library. glibc
// reserves 64 MB of address space for each thread's heap of its own (128 MB
// while it makes one), which under an address-space limit leaves that much
// less for what the program needs; to be called before any thread starts.
// Nothing to do where the C library has no such heaps (Windows).
void shareOneHeap();

// --- The console and libraries -----------------------------------------------

// Makes `stream` write bytes as given (Windows text mode would write "\r\n"
// for each "\n" of the simulator's dumps).
void useBinaryOutput(std::FILE* stream);

// A windowed program started from a console writes its --help, --version and
// errors there: attaches to the parent's console when the standard streams
// lead nowhere. Nothing to do on POSIX.
void attachParentConsole();

// Whether this Windows program runs under Wine (false on POSIX), whose
// OpenGL is the host's and whose fonts live outside the Windows folder.
bool runsUnderWine();

// Memory another process may map as well (a display server), passed to it
// by its descriptor: `size` bytes, zeroed, at `data`. False where the system
// has none to give (Windows: nothing there needs it).
struct SharedMemory {
    int handle = -1;
    void* data = nullptr;
    std::size_t size = 0;
};
bool makeSharedMemory(std::size_t size, SharedMemory& out);
void dropSharedMemory(SharedMemory& memory);

// A function of a library the process has already loaded, or null when the
// library is not loaded or has no such function; loads nothing.
void* loadedLibraryFunction(const char* library, const char* function);

}  // namespace tessil::os
