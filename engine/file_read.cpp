// Opening a file named by the user (see file_read.h).
#include "engine/file_read.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/system.h"

namespace tessil {

bool openForReading(const std::string& path, std::ifstream& f, std::string& error) {
    std::error_code ignored;
    if (std::filesystem::is_directory(os::nativePath(path), ignored)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    f.open(os::nativePath(path), std::ios::binary);
    if (!f) {
        error = path + ": cannot open: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tessil
