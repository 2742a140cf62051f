// Scratch file, write, flush to the disk, replace (the calls are system.h's).
#include "engine/file_replace.h"

#include <cerrno>
#include <cstring>

#include "engine/system.h"

namespace tessil {

bool commitScratch(std::FILE* file, const std::string& scratch, const std::string& path, bool written,
                   std::string& reason) {
    const bool flushed = written && os::flushToDisk(file);
    if (!flushed) reason = std::strerror(errno);
    const bool closed = std::fclose(file) == 0;
    if (flushed && !closed) reason = std::strerror(errno);
    if (flushed && closed) return os::replaceWithScratch(scratch, path, reason);
    os::removeFile(scratch);
    return false;
}

bool replaceFile(const std::string& path, const std::string& text, std::string& error) {
    std::string scratch;
    std::FILE* file = os::createScratchFile(path, scratch, error);
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    std::string reason;
    if (commitScratch(file, scratch, path, written, reason)) return true;
    error = path + ": cannot write: " + reason;
    return false;
}

}  // namespace tessil
