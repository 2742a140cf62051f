// The operating system's calls on Linux and other POSIX systems (see
// system.h). Paths are bytes here, UTF-8 by the program's convention, and go
// to the calls as they are.
#include "engine/system.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include <dlfcn.h>
#include <langinfo.h>
#include <malloc.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "engine/user_files.h"

namespace tessil::os {

namespace {

constexpr mode_t kReadableByAll = 0644;
// mkstemp's template: six letters or digits after the file's name and a dot.
constexpr char kScratchSuffix[] = ".XXXXXX";
constexpr mode_t kOwnerOnlyFolder = 0700;
// A sleep with the timer slack cut to 1 ns wakes within some tens of
// microseconds on a quiet machine.
constexpr unsigned long kTimerSlackNanos = 1;
constexpr std::int64_t kSleepOverrunCapMicros = 1000;
constexpr int kAboveNormalNice = -5;

// Reads errno, so it has to run before any other call that may change it; the failure paths below
// build their message first and clean up after.
std::string reason() { return std::strerror(errno); }

// A HOME that is empty or relative counts as unset. The result is a copy, since both getenv and
// getpwuid hand out storage the C library owns, and it is empty when neither source gives an
// absolute path.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    // Without HOME (a service, a stripped environment) the password database knows it.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

}  // namespace

std::filesystem::path nativePath(const std::string& utf8) { return std::filesystem::path(utf8); }

std::string executablePath() {
    // /proc/self/exe names the file itself even when the program was started
    // through a symbolic link or from the PATH.
    std::error_code error;
    // The error_code form reports a failure here instead of throwing, so a system without /proc
    // gives an empty path.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::FILE* openFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool isFolder(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one; a path that cannot be
    // examined gives false.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isOrdinaryFile(std::FILE* file) {
    struct stat info {};
    // Asks about the open descriptor, not a path, so the answer holds even if the name has since
    // been moved or replaced.
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}

// Makes the last part of the path only: a missing parent makes mkdir fail, and the message says
// so.
bool makeFolder(const std::string& path, std::string& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        // stat succeeded and left no error of its own, so one is set for reason() to put in the
        // message.
        errno = ENOTDIR;
    } else if (mkdir(path.c_str(), kOwnerOnlyFolder) == 0 || errno == EEXIST) {
        return true;
    }
    error = "cannot make the folder " + path + ": " + reason();
    return false;
}

const char* pathSeparators() { return "/"; }

std::FILE* createScratchFile(const std::string& path, std::string& scratch, std::string& error) {
    scratch = path + kScratchSuffix;
    // mkstemp writes the chosen letters over the X's in place, which is how the caller's `scratch`
    // gets the real name.
    const int fd = mkstemp(scratch.data());
    if (fd < 0) {
        error = path + ": cannot write: " + reason();
        return nullptr;
    }
    // mkstemp creates the file for its owner alone, and the rename in replaceWithScratch keeps the
    // scratch file's mode. fchmod, unlike open, is not narrowed by the umask.
    fchmod(fd, kReadableByAll);
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        error = path + ": cannot write: " + reason();
        close(fd);
        unlink(scratch.c_str());
    }
    return file;
}

// The order matters: fflush hands the stream's buffer to the kernel, and fsync then sends what the
// kernel holds to the disk. It needs the stream still open, so it comes before the close and
// replaceWithScratch.
bool flushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool replaceWithScratch(const std::string& scratch, const std::string& path, std::string& why) {
    if (std::rename(scratch.c_str(), path.c_str()) == 0) return true;
    why = reason();
    unlink(scratch.c_str());
    return false;
}

void removeFile(const std::string& path) { unlink(path.c_str()); }

bool isScratchName(const std::string& name, const std::string& fileName) {
    // The array's size counts the dot and the closing NUL: 8 - 2 leaves 6 letters. For "a.cfg" a
    // scratch name thus has 5 + 1 + 6 = 12 characters, as in "a.cfg.Ab12Cd".
    const std::size_t letters = sizeof kScratchSuffix - 2;
    if (name.size() != fileName.size() + 1 + letters || name.compare(0, fileName.size(), fileName) != 0 ||
        name[fileName.size()] != '.')
        return false;
    for (std::size_t i = fileName.size() + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

std::string playerFolder(PlayerFolder which, const char* app) {
    if (which == PlayerFolder::Settings)
        return userFolder(std::getenv("XDG_CONFIG_HOME"), homeFolder().c_str(), ".config", app);
    if (which == PlayerFolder::Cache)
        return userFolder(std::getenv("XDG_CACHE_HOME"), homeFolder().c_str(), ".cache", app);
    return userFolder(std::getenv("XDG_DATA_HOME"), homeFolder().c_str(), ".local/share", app);
}

// A variable set to nothing gives an empty string, not nullopt. The value is copied because a
// later setenv or unsetenv may invalidate getenv's pointer.
std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool setEnvironmentValue(const char* name, const std::string& value, bool replace) {
    // Without `replace`, setenv also reports success when it keeps an existing value, so true does
    // not mean that `value` is now in force.
    return setenv(name, value.c_str(), replace ? 1 : 0) == 0;
}

// Not needed here, where a variable set in the process reaches the libraries
// it loads afterwards.
bool runAgainWith(const char*, const std::string&, int&) { return false; }

bool startedAgain() { return false; }

void unsetEnvironmentValue(const char* name) { unsetenv(name); }

bool localeIsUtf8() {
    // Copied, because the next setlocale may overwrite the string this one returns, and it is
    // needed to put the locale back.
    const std::string current = std::setlocale(LC_CTYPE, nullptr);
    const bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, current.c_str());
    return utf8;
}

std::string userInterfaceLanguage() { return std::string(); }

// A lower nice value for this thread alone (Linux gives each thread its own);
// an ordinary user may not lower it, and the thread then keeps the process's.
void raiseThreadPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kAboveNormalNice); }

void sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    // Timer slack belongs to a thread, so each thread that sleeps cuts its own once.
    thread_local bool slackCut = false;
    if (!slackCut) {
        prctl(PR_SET_TIMERSLACK, kTimerSlackNanos, 0, 0, 0);
        slackCut = true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

std::int64_t sleepOverrunCapMicros() { return kSleepOverrunCapMicros; }

std::int64_t monotonicNanos() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Widened before the multiplication, so that a 32-bit time_t cannot overflow: 2 s and 5 ns
    // give 2000000005.
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
bool (*stopRequest)() = nullptr;

void onStopSignal(int number) {
    if (stopRequest()) return;
    // With the default action back, the signal is raised again. It stays blocked while this
    // handler runs, so it ends the process on return, and the parent sees a death by that signal.
    signal(number, SIG_DFL);
    raise(number);
}

}  // namespace

void onStopRequests(bool (*request)()) {
    // Set before any handler is installed, since onStopSignal calls it without a null check.
    stopRequest = request;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : kStopSignals) {
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(number, &action, nullptr);
    }
}

void ignoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

std::int64_t processId() { return getpid(); }

// Buffered stdio output is not flushed either; a caller that needs it flushes first.
void endProcessNow(int code) { _exit(code); }

std::optional<std::uint64_t> addressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

void shareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

void useBinaryOutput(std::FILE*) {}

void attachParentConsole() {}

bool runsUnderWine() { return false; }

bool makeSharedMemory(std::size_t size, SharedMemory& out) {
    // Cleared first, so after a failure `out` holds no descriptor or mapping and dropSharedMemory
    // does nothing with it.
    out = SharedMemory{};
    const int fd = memfd_create("tessil-frame", MFD_CLOEXEC);
    if (fd < 0) return false;
    // A new memfd is empty; growing it gives the zeroed bytes. A size of 0 passes here, but mmap
    // refuses it.
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        close(fd);
        return false;
    }
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        close(fd);
        return false;
    }
    out = SharedMemory{fd, data, size};
    return true;
}

void dropSharedMemory(SharedMemory& memory) {
    if (memory.data != nullptr) munmap(memory.data, memory.size);
    if (memory.handle >= 0) close(memory.handle);
    // Back to the empty state, so a second call neither unmaps nor closes anything again.
    memory = SharedMemory{};
}

void* loadedLibraryFunction(const char* library, const char* function) {
    // RTLD_NOLOAD yields a handle only for a library already in the process, but still counts a
    // reference, which the dlclose below gives back.
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    void* found = dlsym(handle, function);
    // The library stays loaded by whoever loaded it first.
    dlclose(handle);
    return found;
}

}  // namespace tessil::os
