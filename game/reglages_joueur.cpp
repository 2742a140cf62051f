// The settings' road from the file to the window and the sound, and back
// (reglages_joueur.h).
#include "game/reglages_joueur.h"

#include <cstdio>
#include <memory>

#include "game/dossier_config.h"
#include "game/reglages.h"
#include "screens/reperes.h"
#include "sound/volume.h"

namespace {

// What the file holds. Options of the command line are for one run: a
// change the player makes is saved over the file's values, not over them.
tessil::PlayerSettings dansLeFichier;
std::unique_ptr<SauvegardeReglages> sauvegarde;

// On the window's message thread.
void ReglagesChanges(const tessil::PlayerSettings& reglages) {
    AppliqueVolumes(reglages);
    tessil::PlayerSettings aSauver = reglages;
    aSauver.windowScale = dansLeFichier.windowScale;
    if (aSauver == dansLeFichier) return;
    dansLeFichier = aSauver;
    sauvegarde->Sauve(aSauver);
}

}  // namespace

double GainDuVolume(int volume) {
    const double part = double(volume) / tessil::kVolumeSteps;
    return part * part;
}

void AppliqueVolumes(const tessil::PlayerSettings& reglages) {
    if (reglages.muted)
        fsound::setVolumes(0, 0);
    else
        fsound::setVolumes(GainDuVolume(reglages.musicVolume), GainDuVolume(reglages.effectsVolume));
}

std::string CheminReglages() {
    const std::string dossier = DossierConfiguration();
    return dossier.empty() ? "" : dossier + "/" + NOM_FICHIER_REGLAGES;
}

const tessil::PlayerSettings& ChargeReglagesJoueur() {
    const std::string chemin = CheminReglages();
    if (!chemin.empty()) dansLeFichier = ChargeReglages(chemin, stderr);
    sauvegarde = std::make_unique<SauvegardeReglages>(chemin, stderr);
    return dansLeFichier;
}

void PrepareReglagesJoueur(const OptionsLancement& options) {
    tessil::PlayerSettings depart = dansLeFichier;
    if (options.facteur > 0) depart.windowScale = options.facteur;
    if (options.pleinEcran) depart.fullScreen = true;
    tessil::setStartSettings(depart);
    AppliqueVolumes(depart);
    ActiveReperes(depart.soldierMarkers);
    tessil::setSettingsListener(ReglagesChanges);
}
