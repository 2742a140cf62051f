// The program's entry point: the command line, the data folder, the player's
// settings, then the game. Exit code 0 after a normal end (and after --help or
// --version), 1 after the error message of a failure (no data found among
// them), 2 for a refused command line.
//
// Demos are set up here, around the game and outside its rules: the keyboard's
// feed records or plays the key events (engine/key_feed.h), the frame timer
// stops waiting with --fast and skips no drawing while a demo runs, and --dump-end keeps the simulator's dump line of
// every pass so that the last one is written when the game ends.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/file_replace.h"
#include "engine/frame_timer.h"
#include "engine/key_feed.h"
#include "engine/language.h"
#include "engine/system.h"
#include "engine/user_files.h"
#include "engine/window.h"
#include "game/donnees.h"
#include "game/dossier_config.h"
#include "game/espace_adresses.h"
#include "game/jeu.h"
#include "game/langue.h"
#include "game/ligne_commande.h"
#include "game/reglages_joueur.h"
#include "po/catalogues.h"
#include "sim/champs.h"
#include "sim/sons.h"

namespace {

const OptionsLancement* demo = nullptr;
std::string derniereLigne;   // the dump of the last pass ended (--dump-end)
bool etatFige = false;       // the close request's pass is dumped
bool scriptEnCours = false;  // --play has events left

void FinDePasse(std::uint32_t passe) {
    // The state at the end is that of the first pass that ends after the
    // close request, as the record counts its passes (engine/key_feed.h).
    if (!demo->etatFinal.empty() && !etatFige) {
        sim::EcrisEtat(passe, derniereLigne);
        sim::OublieSons();
        etatFige = tessil::quitRequested;
    }
    if (scriptEnCours && !tessil::keyPlaybackRunning()) {
        // Said once, so that whoever watches (a test, a runner checking a
        // record) knows when the keys are theirs again.
        scriptEnCours = false;
        std::fprintf(stderr,
                     tessil::tr(
                         "fenvoral : --play %s : dernière touche avant la passe %u, le clavier reprend la main\n"),
                     demo->partie.c_str(), passe + 1);
    }
}

// The demo set-up before start-up; false with the message printed.
bool PrepareDemo(const OptionsLancement& options) {
    std::string erreur;
    if (!options.enregistrement.empty()) {
        const std::string entete = std::string("# ") + TexteVersion().substr(0, TexteVersion().size() - 1) +
                                   ": a game's keys from the first pass of the title screen.\n"
                                   "# Replay: fenvoral --play FILE, or fenvoral-sim --title --keys FILE "
                                   "--frames N (N from the last line).\n";
        if (!tessil::startKeyRecording(options.enregistrement, entete, erreur)) {
            std::fprintf(stderr, "fenvoral : --record %s\n", erreur.c_str());
            return false;
        }
    }
    demo = &options;
    if (!options.partie.empty()) {
        tessil::startKeyPlayback(options.touchesPartie);
        scriptEnCours = true;
    }
    tessil::setUnpaced(options.rapide);
    // A recorded or played game draws every pass, late or not: the drawn
    // frames change the game a little (the credits load a portrait each), and
    // a demo must be the simulator's game pass for pass.
    tessil::setDrawsEveryPass(!options.enregistrement.empty() || !options.partie.empty());
    if (!options.etatFinal.empty()) sim::EcouteSons();
    if (!options.etatFinal.empty() || !options.partie.empty()) tessil::setPassListener(FinDePasse);
    return true;
}

// After the game: the record put in place, the last state written.
int TermineDemo(const OptionsLancement& options, int code) {
    std::string erreur;
    if (!tessil::finishKeyRecording(erreur)) {
        std::fprintf(stderr, "fenvoral : --record %s\n", erreur.c_str());
        code = CODE_ERREUR_FATALE;
    }
    tessil::setPassListener(nullptr);
    if (!options.etatFinal.empty()) {
        if (!tessil::replaceFile(options.etatFinal, derniereLigne + "\n", erreur)) {
            std::fprintf(stderr, "fenvoral : --dump-end %s\n", erreur.c_str());
            code = CODE_ERREUR_FATALE;
        }
    }
    return code;
}

// --help or --version on standard output; false when it could not be
// written whole (a full disk, a closed pipe), which the exit code must say.
bool EcritSortieLigne(const OptionsLancement& options) {
    const std::string reglages = CheminReglages();
    const std::string texte = options.aide ? TexteAide("fenvoral", reglages) : TexteVersion();
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
    return std::fflush(stdout) == 0 && ecrit && !std::ferror(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // Started from a console, the windowed game on Windows still prints its
    // help, its version and its errors there.
    tessil::os::attachParentConsole();
    // The language first, so that every message after it is in it: --lang,
    // else the locale's for what the settings file says of itself, then the
    // file's own choice.
    const std::string langueDemandee = LangueDemandee(argc, argv);
    ParleLangue(LangueDeLaPartie(langueDemandee, tessil::LanguageChoice::Auto));
    ParleLangue(LangueDeLaPartie(langueDemandee, ChargeReglagesJoueur().language));

    OptionsLancement options;
    std::string erreur;
    switch (LisLigneCommande(argc, argv, options, erreur)) {
    case IssueLigne::Refus:
        std::fprintf(stderr, tessil::tr("fenvoral : %s\nEssayez « fenvoral --help ».\n"), erreur.c_str());
        return CODE_LIGNE_REFUSEE;
    case IssueLigne::Sortir:
        if (!EcritSortieLigne(options)) {
            std::fprintf(stderr, tessil::tr("fenvoral : la sortie standard ne peut pas être écrite : %s\n"),
                         std::strerror(errno));
            return CODE_ERREUR_FATALE;
        }
        return CODE_SORTIE_LIGNE;
    case IssueLigne::Jouer: break;
    }
    // Under an address-space limit, before anything starts a thread.
    if (!EspaceAdressesSuffisant()) return CODE_ERREUR_FATALE;
    // Only a game that plays may need a process of its own (under Wine); what
    // the command line answers is printed here.
    int code = 0;
    if (tessil::runAgainIfNeeded(code)) return code;
    if (!ChoisisDossierDonnees(erreur)) {
        tessil::showFatalErrorUtf8(tessil::LoadError("").name(), erreur.c_str());
        return CODE_ERREUR_FATALE;
    }
    tessil::setLibraryCacheFolder(DossierCache());
    PrepareReglagesJoueur(options);
    if (!PrepareDemo(options)) return CODE_LIGNE_REFUSEE;
    // From here a demo is being recorded: a stop by the system is a close
    // request, so that the record and the last state are written.
    tessil::closeOnSystemRequests();
    return TermineDemo(options, LanceJeu(nullptr));
}
