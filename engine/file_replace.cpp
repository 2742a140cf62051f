// Scratch file, write, sync, rename.
#include "engine/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "engine/windows_calls.h"
#endif

namespace tessil {

namespace {
constexpr mode_t kReadableByAll = 0644;
}  // namespace

int createScratchBeside(const std::string& path, std::string& scratch, std::string& error) {
    scratch = path + ".XXXXXX";
    const int fd = mkstemp(scratch.data());
    if (fd < 0) {
        error = path + ": cannot write: " + std::strerror(errno);
        return -1;
    }
#ifdef _WIN32
    (void)kReadableByAll;  // Windows files take their folder's permissions
    _setmode(fd, _O_BINARY);
#else
    fchmod(fd, kReadableByAll);
#endif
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
#ifdef _WIN32
    const bool good = written == text.size() && _commit(fd) == 0;
    if (close(fd) == 0 && good && windows::replaceByMove(scratch, path)) return true;
#else
    const bool good = written == text.size() && fsync(fd) == 0;
    if (close(fd) == 0 && good && std::rename(scratch.c_str(), path.c_str()) == 0) return true;
#endif
    error = path + ": cannot write: " + std::strerror(errno);
    unlink(scratch.c_str());
    return false;
}

}  // namespace tessil
