// The game's configuration folder (dossier_config.h): the engine's rule for a
// player's folders (engine/user_files.h), for this game.
#include "game/dossier_config.h"

#include "engine/user_files.h"

namespace {

constexpr const char* NOM_DOSSIER = "fenvoral";

}  // namespace

std::string DossierConfiguration() { return tessil::userConfigFolder(NOM_DOSSIER); }

std::string DossierCache() { return tessil::userCacheFolder(NOM_DOSSIER); }
