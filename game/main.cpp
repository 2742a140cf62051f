// The program's entry point: the command line, the data folder, then the
// game. Exit code 0 after a normal end (and after --help or --version), 1
// after the error message of a failure (no data found among them), 2 for a
// refused command line.
#include <cstdio>
#include <string>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "game/donnees.h"
#include "game/jeu.h"
#include "game/ligne_commande.h"

int main(int argc, char** argv)
{
    OptionsLancement options;
    std::string erreur;
    switch (LisLigneCommande(argc, argv, options, erreur)) {
    case IssueLigne::Refus:
        std::fprintf(stderr, "fenvoral : %s\nEssayez « fenvoral --help ».\n", erreur.c_str());
        return CODE_LIGNE_REFUSEE;
    case IssueLigne::Sortir:
        std::fputs(options.aide ? TexteAide("fenvoral").c_str() : TexteVersion().c_str(), stdout);
        return CODE_SORTIE_LIGNE;
    case IssueLigne::Jouer:
        break;
    }
    if (!ChoisisDossierDonnees(erreur)) {
        tessil::showFatalErrorUtf8(tessil::LoadError("").name(), erreur.c_str());
        return CODE_ERREUR_FATALE;
    }
    return WinMain();
}
