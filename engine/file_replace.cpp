// Scratch file, write, sync, rename.
#include "engine/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tessil {

namespace {
constexpr mode_t kReadableByAll = 0644;
}  // namespace

int createScratchBeside(const std::string& path, std::string& scratch, std::string& error) {
    scratch = path + ".XXXXXX";
    // Overwrites the six X's in place, so scratch then holds the real name that replaceFile
    // renames or unlinks.
    const int fd = mkstemp(scratch.data());
    if (fd < 0) {
        error = path + ": cannot write: " + std::strerror(errno);
        return -1;
    }
    // mkstemp gives access to the owner alone, and the rename would carry that over to path.
    fchmod(fd, kReadableByAll);
    return fd;
}

bool replaceFile(const std::string& path, const std::string& text, std::string& error) {
    std::string scratch;
    const int fd = createScratchBeside(path, scratch, error);
    if (fd < 0) return false;
    std::size_t written = 0;
    // write may take fewer bytes than asked, so each pass resumes after the last.
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool good = written == text.size() && fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write; rename runs
    // only when everything before it succeeded.
    if (close(fd) == 0 && good && std::rename(scratch.c_str(), path.c_str()) == 0) return true;
    error = path + ": cannot write: " + std::strerror(errno);
    unlink(scratch.c_str());
    return false;
}

}  // namespace tessil
