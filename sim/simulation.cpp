// The simulator's run: layers, engine and sound set up, then the game's own
// LanceJeu with a call after start-up, and at the end of every pass the
// keys of the next pass, the dump and the picture.
#include "sim/simulation.h"

#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/jeu.h"
#include "game/niveau.h"
#include "po/catalogues.h"
#include "sim/champs.h"
#include "sim/couches_fichier.h"
#include "sim/image_png.h"
#include "sim/sons.h"
#include "sound/fsound_offline.h"

namespace sim {

namespace {

// The run in progress; the engine's hooks are plain functions.
struct Execution {
    const OptionsSim* options = nullptr;
    std::FILE* sortie = nullptr;
    std::size_t prochaineTouche = 0;  // first key event not posted yet
    std::string ligne;
    bool echec = false;  // a picture could not be written
    bool refus = false;  // a --set refused once the game had started
};
Execution execution;

std::vector<std::int32_t> codesFichier;
std::vector<std::int32_t> decorFichier;

void PosteTouches(std::uint32_t passe) {
    const std::vector<EvenementTouche>& touches = execution.options->touches;
    std::size_t& i = execution.prochaineTouche;
    // Events of passes already gone (none, unless a script names a pass of
    // the skipped title) are dropped rather than posted late.
    while (i < touches.size() && touches[i].passe < passe) ++i;
    for (; i < touches.size() && touches[i].passe == passe; ++i)
        tessil::headless::postKey(touches[i].touche, touches[i].evenement);
}

void Arrete() {
    if (!tessil::quitRequested) tessil::headless::requestQuit();
}

void Cliches(std::uint32_t passe) {
    for (const Cliche& c : execution.options->cliches) {
        if (c.passe != passe) continue;
        const std::vector<std::uint8_t> pixels = tessil::headless::readPixels();
        std::string erreur;
        if (pixels.empty()) {
            std::fprintf(stderr, "fenvoral-sim: %s: no picture was drawn in pass %u\n", c.fichier.c_str(), passe);
            execution.echec = true;
        } else if (!EcrisPng(c.fichier, pixels.data(), tessil::screenWidth, tessil::screenHeight, erreur)) {
            std::fprintf(stderr, "fenvoral-sim: %s\n", erreur.c_str());
            execution.echec = true;
        }
    }
}

void FinDePasse(std::uint32_t passe) {
    const OptionsSim& options = *execution.options;
    // A nested loop left by the quit request can still end one more pass in
    // its caller's frame: it is not one of the passes asked for.
    if (passe >= options.passes) return;
    if (options.dumpe(passe)) {
        EcrisEtat(passe, execution.ligne);
        execution.ligne += '\n';
        std::fwrite(execution.ligne.data(), 1, execution.ligne.size(), execution.sortie);
    }
    Cliches(passe);
    OublieSons();
    if (passe + 1 < options.passes)
        PosteTouches(passe + 1);
    else
        Arrete();
}

bool AppliqueReglages(std::string& erreur) {
    for (const Reglage& r : execution.options->reglages) {
        if (!RegleChamp(r.chemin.c_str(), r.valeur.c_str(), erreur)) {
            erreur = "--set " + r.chemin + "=" + r.valeur + ": " + erreur;
            return false;
        }
    }
    return true;
}

void ApresDemarrage() {
    std::string erreur;
    if (!AppliqueReglages(erreur)) {
        // Checked before the run, so only a field whose range depends on the
        // running game gets here: refused all the same, and nothing is run.
        std::fprintf(stderr, "fenvoral-sim: %s\n", erreur.c_str());
        execution.refus = true;
        Arrete();
        return;
    }
    if (!execution.options->titre) {
        // Return went in to end the title at once; let it go.
        tessil::headless::postKey(tessil::VK_RETURN, tessil::KeyEvent::Up);
        PosteTouches(0);
    }
    if (execution.options->passes == 0) Arrete();
}

// Every --set is tried once on a scratch copy of the state, so a bad path or
// value is refused before anything runs.
bool VerifieReglages(std::string& erreur) {
    static EtatJeu sauvegarde;
    sauvegarde = jeu;
    const bool bons = AppliqueReglages(erreur);
    jeu = sauvegarde;
    return bons;
}

bool ChargeCouches(const OptionsSim& options) {
    std::string erreur;
    if (!options.fichierCodes.empty()) {
        if (LisCouche(options.fichierCodes, codesFichier, erreur) && !NomsSuffisent(codesFichier, erreur))
            erreur = options.fichierCodes + ": " + erreur;
        if (!erreur.empty()) {
            std::fprintf(stderr, "fenvoral-sim: --codes %s\n", erreur.c_str());
            return false;
        }
        couches.codes = codesFichier.data();
    }
    if (!options.fichierDecor.empty()) {
        if (!LisCouche(options.fichierDecor, decorFichier, erreur)) {
            std::fprintf(stderr, "fenvoral-sim: --decor %s\n", erreur.c_str());
            return false;
        }
        couches.decor = decorFichier.data();
    }
    return true;
}

}  // namespace

int ExecuteSimulation(const OptionsSim& options, std::FILE* sortie) {
    execution = Execution{};
    execution.options = &options;
    execution.sortie = sortie;
    execution.ligne.reserve(1 << 16);

    std::string erreur;
    if (!VerifieReglages(erreur)) {
        std::fprintf(stderr, "fenvoral-sim: %s\n", erreur.c_str());
        return CODE_MAUVAIS_ARGUMENTS;
    }
    if (!ChargeCouches(options)) return CODE_MAUVAIS_ARGUMENTS;

    // French unless --lang says otherwise, whatever the locale: the dumps and
    // the pictures of a run do not depend on who runs it.
    ParleLangue(options.langue);

    const bool images = !options.cliches.empty();
    tessil::headless::setDrawing(images ? tessil::headless::Drawing::Offscreen : tessil::headless::Drawing::None);
    // Without pictures every OpenGL call is free, and the engine's checks for
    // draws that change no pixel only cost time.
    if (!images) tessil::setDrawingShortcuts(false);
    FSOUND_InitOffline(FREQUENCE_MIXAGE, CANAUX_LOGICIELS);
    EcouteSons();
    tessil::headless::setPassHook(FinDePasse);

    if (options.titre)
        PosteTouches(0);
    else
        tessil::headless::postKey(tessil::VK_RETURN, tessil::KeyEvent::Down);

    const int code = LanceJeu(ApresDemarrage);
    std::fflush(sortie);
    tessil::headless::setPassHook(nullptr);
    FSOUND_SetObserver(nullptr, nullptr);
    if (code != 0) return code;
    if (execution.refus) return CODE_MAUVAIS_ARGUMENTS;
    return execution.echec ? 1 : 0;
}

}  // namespace sim
