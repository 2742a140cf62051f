// Per-user folders (see user_files.h), with POSIX calls: the folders are the
// platform's business, not the game's. The write itself is replaceFile's.
#include "engine/user_files.h"

#ifndef _WIN32
#include <pwd.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/file_replace.h"
#ifdef _WIN32
#include "engine/windows_calls.h"
#endif

namespace tessil {

namespace {

constexpr mode_t kFolderMode = 0700;

#ifdef _WIN32
// %APPDATA%\Fenvoral: the application's folder is named as players see it.
std::string appFolder(const char* app) {
    const std::string appData = windows::appDataFolder();
    if (appData.empty() || app[0] == '\0') return "";
    std::string name = app;
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return appData + "/" + name;
}
#else
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    // Without HOME (a service, a stripped environment) the password database knows it.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}
#endif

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

#ifdef _WIN32
std::string userConfigFolder(const char* app) { return appFolder(app); }

std::string userDataFolder(const char* app) { return appFolder(app); }
#else
std::string userConfigFolder(const char* app) {
    return userFolder(std::getenv("XDG_CONFIG_HOME"), homeFolder().c_str(), ".config", app);
}

std::string userDataFolder(const char* app) {
    return userFolder(std::getenv("XDG_DATA_HOME"), homeFolder().c_str(), ".local/share", app);
}
#endif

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
#ifdef _WIN32
    (void)kFolderMode;  // a folder under %APPDATA% is the player's alone already
    if (!windows::makeFolder(folder)) {
        errno = EACCES;
#else
    if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
#endif
        error = describe("cannot make the folder", folder);
        return false;
    }
    return true;
}

bool writeUserFile(const std::string& path, const std::string& bytes, std::string& error) {
    return makeUserFolder(parentOf(path), error) && replaceFile(path, bytes, error);
}

}  // namespace tessil
