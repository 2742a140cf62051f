// fenvoral-joueur: a player program that finishes the game by key events
// alone, and writes them as a key script that fenvoral-sim replays.
//
//     fenvoral-joueur [--scenario partie|porte|morts] [--sortie FILE]
//
// Run from the folder that holds data/. It plays as a person reads the
// screen: it knows the level's layers (walls, pits, growth ground, doors,
// keys), where the soldiers, keys and doors are and what state they are in,
// and the door order of the level checker. Each goal in turn (the nearest
// soldier, key or door it can reach; growth ground first while the ball is
// small) gets a distance field over the open positions; every few passes the
// player tries each way of holding the arrows a short while ahead in the real
// game (state kept and put back) and keeps the one that brings the ball
// nearest the goal without a hit, a death or a door it did not mean to open.
// So soldiers are approached where they do not look, and a shot is taken only
// when nothing else moves the ball on.
//
// Scenarios: partie plays to the ending with every soldier dead; porte stops
// a little after the first door starts to open (the start of partie); morts
// goes for the nearest pit or soldier, heedless of shots, until it has died
// twice.
//
// The goal choice is objectifs.cpp, the scoring of the ways to hold the
// arrows note.cpp, the play loop boucle.cpp, the log journal.cpp, what a
// scenario asks scenario.h; this file reads the command line, runs the
// checker for the door order and writes the script.
//
// The script's last lines: `# passes N` (replay with fenvoral-sim --title
// --keys FILE --frames N) and the figures `# passes=P temps=H:MM:SS morts=D
// touches=H` (P the pass the ending starts, the play clock then, deaths,
// hits taken).
#include <algorithm>
#include <cstdio>
#include <string>

#include "boucle.h"
#include "engine/file_replace.h"
#include "engine/key_script.h"
#include "engine/system.h"
#include "etat_joueur.h"
#include "game/niveau.h"
#include "journal.h"
#include "partie.h"
#include "scenario.h"
#include "verification.h"

using namespace joueur;

int main(int argc, char** argv) {
    // Its scripts are compared byte for byte with the files written here.
    tessil::os::useBinaryOutput(stdout);
    std::string nomScenario = "partie", sortie;
    bool journal = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scenario" && i + 1 < argc)
            nomScenario = argv[++i];
        else if (a == "--journal")
            journal = true;
        else if (a == "--sortie" && i + 1 < argc)
            sortie = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: fenvoral-joueur [--scenario partie|porte|morts] [--sortie FILE] [--journal]\n");
            return 2;
        }
    }
    const Scenario* scenario = TrouveScenario(nomScenario);
    if (scenario == nullptr) {
        std::fprintf(stderr, "fenvoral-joueur: unknown scenario '%s'\n", nomScenario.c_str());
        return 2;
    }

    std::string erreur;
    if (!Demarre(erreur)) {
        std::fprintf(stderr, "fenvoral-joueur: %s\n", erreur.c_str());
        return 1;
    }
    if (journal) JournalDepart();
    Joueur j(couches.codes);
    j.scenario = scenario;
    j.journal = journal;
    {
        niveau::Grille g(LARGEUR_NIVEAU, HAUTEUR_NIVEAU);
        std::copy(couches.codes, couches.codes + LARGEUR_NIVEAU * HAUTEUR_NIVEAU, g.cases.begin());
        niveau::Attendus a;
        // The checker walks the patrols with the game's own enemy step, over
        // the game's state, and the layers it points the game at, are kept
        // aside meanwhile.
        static EtatJeu partie;
        partie = jeu;
        const CouchesNiveau niveauDuJeu = couches;
        j.ordrePortes = niveau::verifie(g, a, nullptr).parcours.ordre;
        jeu = partie;
        couches = niveauDuJeu;
    }
    const bool fini = JoueScenario(j);
    const std::uint32_t passes = PasseReelle();

    std::string texte =
        "# fenvoral-joueur --scenario " + nomScenario + ": keys from the first pass of the title screen\n";
    for (const tessil::ScriptedKey& k : Script())
        if (k.pass < passes) texte += tessil::keyScriptLine(k);
    texte += "# passes " + std::to_string(passes) + "\n";
    const std::uint32_t fin = Finie() ? PasseDeFin() : passes;
    char chiffres[160];
    std::snprintf(chiffres, sizeof chiffres, "passes=%u temps=%d:%02d:%02d morts=%d touches=%d", fin, jeu.heures,
                  jeu.minutes, jeu.secondes, j.morts, j.touches);
    texte += std::string("# ") + chiffres + "\n";
    if (!sortie.empty() && !tessil::replaceFile(sortie, texte, erreur)) {
        std::fprintf(stderr, "fenvoral-joueur: %s\n", erreur.c_str());
        return 1;
    }
    if (sortie.empty()) std::fputs(texte.c_str(), stdout);
    std::printf("%s\n", chiffres);
    if (!fini) {
        std::fprintf(stderr, "fenvoral-joueur: the scenario was not finished (%d soldiers alive)\n", Vivants());
        return 1;
    }
    return 0;
}
