// Per-user folders (see user_files.h): the XDG rule, and folders made down to
// a file's own. Where the folders are on each system and the calls that make
// them are engine/system.h's; the write itself is replaceFile's.
#include "engine/user_files.h"

#include "engine/file_replace.h"
#include "engine/system.h"

namespace tessil {

namespace {

std::string libraryCaches;

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(os::pathSeparators());
    if (slash == std::string::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

std::string userFolder(const char* xdg, const char* home, const char* underHome, const char* app) {
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + app;
    if (home == nullptr || home[0] != '/') return "";
    return std::string(home) + "/" + underHome + "/" + app;
}

std::string userConfigFolder(const char* app) { return os::playerFolder(os::PlayerFolder::Settings, app); }

std::string userDataFolder(const char* app) { return os::playerFolder(os::PlayerFolder::Data, app); }

std::string userCacheFolder(const char* app) { return os::playerFolder(os::PlayerFolder::Cache, app); }

void setLibraryCacheFolder(const std::string& folder) { libraryCaches = folder; }

const std::string& libraryCacheFolder() { return libraryCaches; }

bool makeUserFolder(const std::string& folder, std::string& error) {
    if (folder.empty()) {
        error = "no folder for the player's files (neither an XDG folder nor HOME is set)";
        return false;
    }
    if (os::isFolder(folder)) return true;
    const std::string parent = parentOf(folder);
    if (parent != folder && !makeUserFolder(parent, error)) return false;
    return os::makeFolder(folder, error);
}

bool writeUserFile(const std::string& path, const std::string& bytes, std::string& error) {
    return makeUserFolder(parentOf(path), error) && replaceFile(path, bytes, error);
}

}  // namespace tessil
