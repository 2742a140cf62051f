// Where a player's own files go, after the XDG base directory rules: the
// game's folder under $XDG_CONFIG_HOME (used only when it is an absolute
// path, as the rules say), else under ~/.config.
#pragma once

#include <string>

// "<config>/fenvoral", or "" when neither XDG_CONFIG_HOME nor a home folder
// is known.
std::string DossierConfiguration();

// "<cache>/fenvoral" ($XDG_CACHE_HOME, else ~/.cache), or "": where the
// libraries keep what they can make again (engine/user_files.h).
std::string DossierCache();
