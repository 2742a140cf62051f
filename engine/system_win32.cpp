// The operating system's calls on Windows (see system.h). Paths and texts are
// UTF-8 in the program and UTF-16 at every call here, so that a player whose
// folders have accented names is served like any other.
//
// Sleeping: the default timer of Windows ticks every 15.6 ms, far too coarse
// for a frame of 16.7 ms. A high-resolution waitable timer (Windows 10 1803
// and later) wakes within a fraction of a millisecond; elsewhere the timer's
// period is brought down to 1 ms for the process (timeBeginPeriod). The frame
// limiter spins for the last stretch either way (engine/platform_clock.cpp).
#include "engine/system.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

// Kept in this order: mmsystem.h needs windows.h before it.
// clang-format off
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace tessil::os {

namespace {

// Sleeps that use the 1 ms timer period may wake up to two ticks late.
constexpr std::int64_t kSleepOverrunCapMicros = 2000;
constexpr std::int64_t kHundredNanosPerMicro = 10;
constexpr int kScratchAttempts = 100;
constexpr std::size_t kScratchDigits = 6;  // hexadecimal, after the file's name and a dot

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const wchar_t* utf16, std::size_t length) {
    if (length == 0) return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, static_cast<int>(length), out.data(), n, nullptr, nullptr);
    return out;
}

// The system's words for the last failure of a Windows call, in UTF-8,
// without the line break and full stop the system ends them with.
std::string reason() {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = n > 0 ? narrow(text, n) : "error " + std::to_string(code);
    if (text != nullptr) LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.' || out.back() == ' '))
        out.pop_back();
    return out;
}

HANDLE handleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

// This program's command line after its own name, as Windows gave it (with
// its leading space), by the rule that reads the name: up to the closing
// quote when it starts with one, else up to the first blank.
std::wstring argumentsOfThisProgram() {
    const wchar_t* line = GetCommandLineW();
    const wchar_t* rest = line;
    if (*rest == L'"') {
        ++rest;
        while (*rest != L'\0' && *rest != L'"') ++rest;
        if (*rest == L'"') ++rest;
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t') ++rest;
    }
    return rest;
}

}  // namespace

std::filesystem::path nativePath(const std::string& utf8) { return std::filesystem::u8path(utf8); }

std::string executablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::string();
        if (n < buffer.size()) return narrow(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::FILE* openFile(const std::string& path, const char* mode) {
    return _wfopen(wide(path).c_str(), wide(mode).c_str());
}

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool isOrdinaryFile(std::FILE* file) {
    struct _stat64 info {};
    return _fstat64(_fileno(file), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

bool makeFolder(const std::string& path, std::string& error) {
    if (CreateDirectoryW(wide(path).c_str(), nullptr) || isFolder(path)) return true;
    error = "cannot make the folder " + path + ": " + reason();
    return false;
}

const char* pathSeparators() { return "\\/"; }

std::FILE* createScratchFile(const std::string& path, std::string& scratch, std::string& error) {
    // A name nobody else holds: tried until one is new (CREATE_NEW fails on
    // an existing file), so two writers never share a scratch file.
    static std::atomic<unsigned> counter{0};
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kScratchAttempts && handle == INVALID_HANDLE_VALUE; ++attempt) {
        const unsigned long long tag =
            (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^ GetTickCount64() ^ ++counter;
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%0*llx", static_cast<int>(kScratchDigits), tag & 0xffffffULL);
        scratch = path + suffix;
        handle = CreateFileW(wide(scratch).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        error = path + ": cannot write: " + reason();
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
    std::FILE* file = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (file == nullptr) {
        error = path + ": cannot write: " + std::strerror(errno);
        if (fd >= 0)
            _close(fd);
        else
            CloseHandle(handle);
        DeleteFileW(wide(scratch).c_str());
    }
    return file;
}

bool flushToDisk(std::FILE* file) { return std::fflush(file) == 0 && FlushFileBuffers(handleOf(file)) != 0; }

bool replaceWithScratch(const std::string& scratch, const std::string& path, std::string& why) {
    // std::rename cannot replace an existing file on Windows; this can, and
    // returns only once the move has reached the disk.
    if (MoveFileExW(wide(scratch).c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    why = reason();
    DeleteFileW(wide(scratch).c_str());
    return false;
}

void removeFile(const std::string& path) { DeleteFileW(wide(path).c_str()); }

bool isScratchName(const std::string& name, const std::string& fileName) {
    if (name.size() != fileName.size() + 1 + kScratchDigits || name.compare(0, fileName.size(), fileName) != 0 ||
        name[fileName.size()] != '.')
        return false;
    return name.find_first_not_of("0123456789abcdef", fileName.size() + 1) == std::string::npos;
}

std::string playerFolder(PlayerFolder which, const char* app) {
    // Settings and recordings share the roaming application data folder;
    // caches stay on this machine.
    const std::optional<std::string> appData =
        environmentValue(which == PlayerFolder::Cache ? "LOCALAPPDATA" : "APPDATA");
    if (!appData || appData->empty()) return std::string();
    std::string name = app;
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return *appData + "\\" + name;
}

std::optional<std::string> environmentValue(const char* name) {
    const wchar_t* value = _wgetenv(wide(name).c_str());
    if (value == nullptr) return std::nullopt;
    return narrow(value, std::wcslen(value));
}

bool setEnvironmentValue(const char* name, const std::string& value, bool replace) {
    if (!replace && environmentValue(name)) return true;
    // The C library's copy and the process's block (which SDL and the
    // programs started from here read) both change.
    return _wputenv_s(wide(name).c_str(), wide(value).c_str()) == 0;
}

namespace {

// The process started again says which it is through a small named memory
// that the first one makes: under Wine the process handle CreateProcessW
// gives is the loader's, which ends as soon as the program runs.
constexpr const char* kRunAgainVariable = "TESSIL_RUN_AGAIN";
constexpr DWORD kAnswerPollMs = 10;
constexpr DWORD kAnswerTimeoutMs = 60000;

std::wstring runAgainName(DWORD pid) { return L"Local\\tessil-run-again-" + std::to_wstring(pid); }

}  // namespace

bool runAgainWith(const char* name, const std::string& value, int& exitCode) {
    const std::string exe = executablePath();
    if (exe.empty()) return false;
    const DWORD self = GetCurrentProcessId();
    HANDLE shared =
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DWORD), runAgainName(self).c_str());
    if (shared == nullptr) return false;
    auto* answer = static_cast<volatile LONG*>(MapViewOfFile(shared, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(DWORD)));
    if (answer == nullptr || !SetEnvironmentVariableW(wide(name).c_str(), wide(value).c_str()) ||
        !SetEnvironmentVariableW(wide(kRunAgainVariable).c_str(), std::to_wstring(self).c_str())) {
        CloseHandle(shared);
        return false;
    }
    // Under Wine a Windows program started from here inherits the Unix
    // environment of this one; a Unix program gets the Windows environment
    // as its own. So the program is started again through Wine's loader (a
    // Unix program that Wine names in WINELOADER), which then runs it with
    // the variable in both.
    const std::optional<std::string> loader = runsUnderWine() ? environmentValue("WINELOADER") : std::nullopt;
    std::wstring application = wide(exe);
    std::wstring command = L"\"" + application + L"\"" + argumentsOfThisProgram();
    if (loader && !loader->empty()) {
        application = L"Z:" + wide(*loader);
        command = L"\"" + wide(*loader) + L"\" " + command;
    }
    // CreateProcessW may write into the command line it is given.
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const bool ran = CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                    &startup, &started) != 0;
    SetEnvironmentVariableW(wide(kRunAgainVariable).c_str(), nullptr);
    if (!ran) {
        UnmapViewOfFile(const_cast<LONG*>(answer));
        CloseHandle(shared);
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    // Started: from now on this process only waits, whatever happens.
    exitCode = 1;
    DWORD waited = 0;
    while (*answer == 0 && waited < kAnswerTimeoutMs) {
        Sleep(kAnswerPollMs);
        waited += kAnswerPollMs;
    }
    const DWORD pid = static_cast<DWORD>(*answer);
    UnmapViewOfFile(const_cast<LONG*>(answer));
    CloseHandle(shared);
    HANDLE child = pid == 0 ? nullptr : OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (child == nullptr) {
        std::fprintf(stderr, "%s: the program started again did not answer\n", exe.c_str());
        return true;
    }
    WaitForSingleObject(child, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(child, &code);
    CloseHandle(child);
    exitCode = static_cast<int>(code);
    return true;
}

bool startedAgain() {
    static const bool again = [] {
        const std::optional<std::string> parent = environmentValue(kRunAgainVariable);
        if (!parent) return false;
        SetEnvironmentVariableW(wide(kRunAgainVariable).c_str(), nullptr);
        HANDLE shared =
            OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE,
                             runAgainName(static_cast<DWORD>(std::strtoul(parent->c_str(), nullptr, 10))).c_str());
        if (shared == nullptr) return true;
        if (auto* answer =
                static_cast<volatile LONG*>(MapViewOfFile(shared, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(DWORD)))) {
            InterlockedExchange(answer, static_cast<LONG>(GetCurrentProcessId()));
            UnmapViewOfFile(const_cast<LONG*>(answer));
        }
        // The memory lives as long as the waiting process holds it.
        CloseHandle(shared);
        return true;
    }();
    return again;
}

// An empty value removes the variable, from both copies.
void unsetEnvironmentValue(const char* name) { _wputenv_s(wide(name).c_str(), L""); }

// Windows's calls take the UTF-16 this side converts to.
bool localeIsUtf8() { return true; }

// The name of the interface language's own locale: a user who reads Windows
// in French may still write dates the English way, and the other way round.
std::string userInterfaceLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    int length = LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    if (length <= 0) length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return length > 1 ? narrow(name, static_cast<std::size_t>(length - 1)) : std::string();  // less the terminator
}

void raiseThreadPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_ABOVE_NORMAL); }

void sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    thread_local HANDLE timer = nullptr;
    if (timer == nullptr) {
        timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (timer == nullptr) {
            static const bool finerPeriod = timeBeginPeriod(1) == 0;
            (void)finerPeriod;
            timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        }
    }
    const std::int64_t until = monotonicNanos() + micros * 1000;
    LARGE_INTEGER due;
    due.QuadPart = -micros * kHundredNanosPerMicro;  // negative: relative to now
    if (timer != nullptr && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer, INFINITE);
    else
        Sleep(static_cast<DWORD>((micros + 999) / 1000));
    // A timer rounded to its tick may fire a little early: never wait less.
    while (monotonicNanos() < until) SwitchToThread();
}

std::int64_t sleepOverrunCapMicros() { return kSleepOverrunCapMicros; }

std::int64_t monotonicNanos() {
    static const std::int64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<std::int64_t>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t ticks = now.QuadPart;
    // Whole seconds and the rest apart, so that no product overflows.
    return ticks / frequency * 1000000000 + ticks % frequency * 1000000000 / frequency;
}

namespace {

bool (*stopRequest)() = nullptr;

BOOL WINAPI onConsoleRequest(DWORD kind) {
    if (kind != CTRL_C_EVENT && kind != CTRL_BREAK_EVENT && kind != CTRL_CLOSE_EVENT) return FALSE;
    // Not taken: the next handler, the system's, ends the process.
    return stopRequest() ? TRUE : FALSE;
}

}  // namespace

void onStopRequests(bool (*request)()) {
    stopRequest = request;
    SetConsoleCtrlHandler(onConsoleRequest, TRUE);
}

void ignoreBrokenPipes() {}

std::int64_t processId() { return static_cast<std::int64_t>(GetCurrentProcessId()); }

void endProcessNow(int code) {
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    for (;;) Sleep(INFINITE);
}

std::optional<std::uint64_t> addressSpaceLimit() { return std::nullopt; }

void shareOneHeap() {}

void useBinaryOutput(std::FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }

namespace {

UINT consoleCodePage = 0;

void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePage); }

bool leadsSomewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attachParentConsole() {
    // Streams already redirected (to a file, a pipe) stay where they lead.
    const bool out = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool err = leadsSomewhere(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
    // The texts are UTF-8; the console's own code page comes back at exit.
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsoleCodePage);
}

bool runsUnderWine() {
    // Wine's own ntdll carries a function Windows's has not.
    static const bool wine = loadedLibraryFunction("ntdll.dll", "wine_get_version") != nullptr;
    return wine;
}


bool makeSharedMemory(std::size_t, SharedMemory& out) {
    out = SharedMemory{};
    return false;
}

void dropSharedMemory(SharedMemory& memory) { memory = SharedMemory{}; }

void* loadedLibraryFunction(const char* library, const char* function) {
    const HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) return nullptr;
    const FARPROC found = GetProcAddress(module, function);
    void* pointer = nullptr;
    static_assert(sizeof pointer == sizeof found, "function and data pointers differ in size");
    std::memcpy(&pointer, &found, sizeof pointer);
    return pointer;
}

}  // namespace tessil::os
