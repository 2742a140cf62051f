// Scratch file, write, flush to the disk, replace (the calls are system.h's).
#include "engine/file_replace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/system.h"

namespace tessil {

// Puts new content in place of a file by way of a scratch file. replaceFile creates and fills the
// scratch, then hands it to commitScratch, which flushes, closes and renames in that order. The
// handle is closed whatever happened, so a caller must not touch it afterwards.
// removeStaleScratches runs apart from these and clears leftovers by name and age.
bool commitScratch(std::FILE* file, const std::string& scratch, const std::string& path, bool written,
                   std::string& reason) {
    // A failed write skips the flush, so errno is not overwritten by it before the next line reads
    // it.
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

int removeStaleScratches(const std::string& path, std::chrono::seconds age) {
    namespace fs = std::filesystem;
    const fs::path file = os::nativePath(path);
    const std::string name = file.filename().u8string();
    std::error_code failure;
    // A bare name such as "a.txt" has no parent path, and its scratch files are looked for in the
    // current folder.
    fs::directory_iterator entries(file.has_parent_path() ? file.parent_path() : fs::path("."), failure);
    if (failure) return 0;
    const fs::file_time_type before = fs::file_time_type::clock::now() - age;
    int removed = 0;
    for (const fs::directory_iterator end; entries != end && !failure; entries.increment(failure)) {
        const fs::directory_entry& entry = *entries;
        if (!os::isScratchName(entry.path().filename().u8string(), name)) continue;
        std::error_code unreadable;
        // symlink_status does not follow links, so a link bearing a scratch name is left alone.
        if (!fs::is_regular_file(entry.symlink_status(unreadable)) || unreadable) continue;
        const fs::file_time_type written = fs::last_write_time(entry.path(), unreadable);
        if (unreadable || written >= before) continue;
        if (fs::remove(entry.path(), unreadable)) ++removed;
    }
    return removed;
}

}  // namespace tessil
