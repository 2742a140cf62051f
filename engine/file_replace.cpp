// Scratch file, write, sync, rename.
#include "engine/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tessil {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kReadableByAll = 0644;
// mkstemp's template: six letters or digits after the file's name and a dot.
constexpr char kScratchSuffix[] = ".XXXXXX";
constexpr std::size_t kScratchLetters = sizeof kScratchSuffix - 2;

bool isScratchOf(const std::string& name, const std::string& file) {
    if (name.size() != file.size() + 1 + kScratchLetters || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.')
        return false;
    for (std::size_t i = file.size() + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

int createScratchBeside(const std::string& path, std::string& scratch, std::string& error) {
    scratch = path + kScratchSuffix;
    const int fd = mkstemp(scratch.data());
    if (fd < 0) {
        error = path + ": cannot write: " + std::strerror(errno);
        return -1;
    }
    fchmod(fd, kReadableByAll);
    return fd;
}

bool replaceFile(const std::string& path, const std::string& text, std::string& error) {
    std::string scratch;
    const int fd = createScratchBeside(path, scratch, error);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool good = written == text.size() && fsync(fd) == 0;
    if (close(fd) == 0 && good && std::rename(scratch.c_str(), path.c_str()) == 0) return true;
    error = path + ": cannot write: " + std::strerror(errno);
    unlink(scratch.c_str());
    return false;
}

int removeStaleScratches(const std::string& path, std::chrono::seconds age) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code failure;
    fs::directory_iterator entries(folder, failure);
    if (failure) return 0;
    const fs::file_time_type before = fs::file_time_type::clock::now() - age;
    int removed = 0;
    for (const fs::directory_iterator end; entries != end && !failure; entries.increment(failure)) {
        const fs::directory_entry& entry = *entries;
        if (!isScratchOf(entry.path().filename().string(), name)) continue;
        std::error_code unreadable;
        if (!fs::is_regular_file(entry.symlink_status(unreadable)) || unreadable) continue;
        const fs::file_time_type written = fs::last_write_time(entry.path(), unreadable);
        if (unreadable || written >= before) continue;
        if (fs::remove(entry.path(), unreadable)) ++removed;
    }
    return removed;
}

}  // namespace tessil
