// The settings' road from the file to the window and the sound, and back
// (reglages_joueur.h).
#include "game/reglages_joueur.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/file_replace.h"
#include "engine/language.h"
#include "game/dossier_config.h"
#include "game/reglages.h"
#include "screens/reperes.h"
#include "sound/volume.h"

namespace {

// A scratch file of the settings older than this was left by a game killed
// while writing (a write takes milliseconds); a younger one may be another
// game's write in progress.
constexpr std::chrono::seconds BROUILLON_ABANDONNE{60};

// What the file holds. Options of the command line are for one run: a
// change the player makes is saved over the file's values, not over them.
// A window size other than the one the run started with is the player's
// own, from the options screen, and is saved.
tessil::PlayerSettings dansLeFichier;
int facteurDepart = 0;
std::unique_ptr<SauvegardeReglages> sauvegarde;

// On the window's message thread.
void ReglagesChanges(const tessil::PlayerSettings& reglages) {
    AppliqueVolumes(reglages);
    tessil::PlayerSettings aSauver = reglages;
    // A size the player resized the window to replaces the file's factor; a
    // factor of the command line is saved only once the options screen changed it.
    const bool redimensionnee =
        reglages.windowWidth != dansLeFichier.windowWidth || reglages.windowHeight != dansLeFichier.windowHeight;
    if (redimensionnee)
        aSauver.windowScale = 0;
    else if (reglages.windowScale == facteurDepart)
        aSauver.windowScale = dansLeFichier.windowScale;
    if (aSauver == dansLeFichier) return;
    dansLeFichier = aSauver;
    sauvegarde->Sauve(aSauver);
}

// On the window's message thread, once, as the window opens.
void FacteurRamene(int facteur, int largeurUtile, int hauteurUtile, int largeur, int hauteur) {
    const std::string texte =
        tessil::formatText(tessil::tr(
                               "fenvoral : au facteur %d, la fenêtre ne tient pas dans l'écran (%d x %d utilisables) ; "
                               "elle s'ouvre à %d x %d, la plus grande taille qui tient\n"),
                           facteur, largeurUtile, hauteurUtile, largeur, hauteur);
    std::fputs(texte.c_str(), stderr);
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
    bool illisible = false;
    if (!chemin.empty()) {
        tessil::removeStaleScratches(chemin, BROUILLON_ABANDONNE);
        dansLeFichier = ChargeReglages(chemin, stderr, &illisible);
    }
    sauvegarde = std::make_unique<SauvegardeReglages>(chemin, stderr, illisible);
    return dansLeFichier;
}

void PrepareReglagesJoueur(const OptionsLancement& options) {
    tessil::PlayerSettings depart = dansLeFichier;
    if (options.facteur > 0) depart.windowScale = options.facteur;
    if (options.pleinEcran) depart.fullScreen = true;
    facteurDepart = depart.windowScale;
    tessil::setStartSettings(depart);
    AppliqueVolumes(depart);
    ActiveReperes(depart.soldierMarkers);
    tessil::setSettingsListener(ReglagesChanges);
    tessil::setScaleClampListener(FacteurRamene);
}
