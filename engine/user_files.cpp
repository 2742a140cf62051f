// Per-user folders (see user_files.h), with POSIX calls: the folders are the
// platform's business, not the game's. The write itself is replaceFile's.
#include "engine/user_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/file_replace.h"

namespace tessil {

namespace {

constexpr mode_t kFolderMode = 0700;

std::string libraryCaches;

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    // Without HOME (a service, a stripped environment) the password database knows it.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

std::string describe(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string userFolder(const char* xdg, const char* home, const char* underHome, const char* app) {
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + app;
    if (home == nullptr || home[0] != '/') return "";
    return std::string(home) + "/" + underHome + "/" + app;
}

std::string userConfigFolder(const char* app) {
    return userFolder(std::getenv("XDG_CONFIG_HOME"), homeFolder().c_str(), ".config", app);
}

std::string userDataFolder(const char* app) {
    return userFolder(std::getenv("XDG_DATA_HOME"), homeFolder().c_str(), ".local/share", app);
}

std::string userCacheFolder(const char* app) {
    return userFolder(std::getenv("XDG_CACHE_HOME"), homeFolder().c_str(), ".cache", app);
}

void setLibraryCacheFolder(const std::string& folder) { libraryCaches = folder; }

const std::string& libraryCacheFolder() { return libraryCaches; }

bool makeUserFolder(const std::string& folder, std::string& error) {
    if (folder.empty()) {
        error = "no folder for the player's files (neither an XDG folder nor HOME is set)";
        return false;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        error = describe("cannot make the folder", folder);
        return false;
    }
    const std::string parent = parentOf(folder);
    if (parent != folder && !makeUserFolder(parent, error)) return false;
    if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        error = describe("cannot make the folder", folder);
        return false;
    }
    return true;
}

bool writeUserFile(const std::string& path, const std::string& bytes, std::string& error) {
    return makeUserFolder(parentOf(path), error) && replaceFile(path, bytes, error);
}

}  // namespace tessil
