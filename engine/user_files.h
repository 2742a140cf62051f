// Where a player's own files go, and how they are written.
//
// Settings live under the configuration folder, recorded things under the
// data folder, caches under the cache folder, as the XDG base directory
// specification places them: $XDG_CONFIG_HOME/<app>, $XDG_DATA_HOME/<app>
// and $XDG_CACHE_HOME/<app>, or ~/.config/<app>, ~/.local/share/<app> and
// ~/.cache/<app> when those are unset (or not absolute paths, which the XDG
// rules say to ignore); on Windows the first two are %APPDATA%\<App>, the
// caches %LOCALAPPDATA%\<App> (engine/system.h). Nothing is created until a
// file is first written, and nothing is ever written beside the game's own
// data.
#pragma once

#include <string>

namespace tessil {

// The folders for `app` in this process's environment; empty when neither
// the XDG variable nor a home folder ($HOME, else the password database)
// gives one.
std::string userConfigFolder(const char* app);
std::string userDataFolder(const char* app);
std::string userCacheFolder(const char* app);

// The folder where the libraries the engine uses keep their caches: the
// face index of fontconfig and the compiled shaders of Mesa, which would
// otherwise go into folders of their own under the home folder (Mesa's
// even under the account's home from the password database, whatever HOME
// says). Set by the program before the window opens and before the first
// font is built; "" (the default) leaves the libraries to their own ways. A
// player's own setting of a library's cache (MESA_SHADER_CACHE_DIR and the
// like) always wins.
void setLibraryCacheFolder(const std::string& folder);
const std::string& libraryCacheFolder();

// The rule both follow, from given values: `xdg` is the variable's value
// (may be null), `home` the home folder (may be null; used only when it is
// an absolute path, like the XDG values), `underHome`
// the default below it (".config", ".local/share", ".cache").
std::string userFolder(const char* xdg, const char* home, const char* underHome, const char* app);

// Makes `folder` and its missing parents, each new one readable by its owner
// only (0700, as the XDG rules ask). False with `error` set on failure.
bool makeUserFolder(const std::string& folder, std::string& error);

// Replaces the file at `path` with `bytes` in one step (replaceFile of
// engine/file_replace.h: a reader sees the old file or the new one, never a
// part), after making its folder when missing. False with `error` set (and
// the old file untouched) on failure.
bool writeUserFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace tessil
