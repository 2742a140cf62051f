// The table of the game's options and the one loop that reads them. An option
// is a row: its name, the name of its value when it takes one, its line of
// help, and what it does to OptionsLancement. Adding an option is adding a row.
#include "game/ligne_commande.h"

#include <cstring>

#include "engine/player_settings.h"

#ifndef FENVORAL_VERSION
#error "FENVORAL_VERSION comes from the build (game/CMakeLists.txt)"
#endif

namespace {

// The function pointer takes only captureless lambdas or plain functions, so a row keeps no state
// of its own: all it learns goes into the OptionsLancement it is handed.
struct OptionLigne {
    const char* nom;     // with its two dashes
    // Also decides the parsing: when null, applique receives a null value and must not read it.
    const char* valeur;  // the value's name in the help, or nullptr for a flag
    const char* aide;    // one line of French help
    // Applies the option; false with `erreur` set when the value is refused.
    bool (*applique)(OptionsLancement& options, const char* valeur, std::string& erreur);
};

// Sets the window factor from a whole number. Text that is empty, signed or longer than two
// characters becomes 0, which the range test then refuses: "07" gives 7, "-3" and "100" are
// refused.
bool AppliqueFacteur(OptionsLancement& options, const char* valeur, std::string& erreur) {
    const std::string texte = valeur;
    // The two-digit limit also keeps std::stoi from throwing on a number too large for an int.
    const bool chiffres =
        !texte.empty() && texte.size() <= 2 && texte.find_first_not_of("0123456789") == std::string::npos;
    const int facteur = chiffres ? std::stoi(texte) : 0;
    if (facteur < 1 || facteur > tessil::kMaxWindowScale) {
        erreur = "--scale attend un facteur entier de 1 à " + std::to_string(tessil::kMaxWindowScale) + " : " + texte;
        return false;
    }
    options.facteur = facteur;
    return true;
}

// The flag rows return the value of their assignment, hence true. A row that returns false without
// filling erreur, as --record does for an empty name, gets the general message of
// LisLigneCommande.
const OptionLigne OPTIONS[] = {
    {"--help", nullptr, "affiche cette aide et quitte",
     [](OptionsLancement& o, const char*, std::string&) { return o.aide = true; }},
    {"--version", nullptr, "affiche la version et quitte",
     [](OptionsLancement& o, const char*, std::string&) { return o.version = true; }},
    // Demos.
    {"--record", "FICHIER", "enregistre les touches de la partie dans FICHIER",
     [](OptionsLancement& o, const char* v, std::string&) { return !(o.enregistrement = v).empty(); }},
    {"--play", "FICHIER", "rejoue les touches de FICHIER, puis rend la main",
     [](OptionsLancement& o, const char* v, std::string& erreur) {
         o.partie = v;
         // A repeated --play starts again from an empty list. The script is read while the line is
         // parsed, so a failed read refuses the whole command line.
         o.touchesPartie.clear();
         return tessil::readKeyScript(v, o.touchesPartie, erreur);
     }},
    {"--fast", nullptr, "sans attendre les images : chaque passe affichée, au plus vite",
     [](OptionsLancement& o, const char*, std::string&) { return o.rapide = true; }},
    {"--dump-end", "FICHIER", "écrit l'état du jeu à la fin dans FICHIER (format de fenvoral-sim)",
     [](OptionsLancement& o, const char* v, std::string&) { return !(o.etatFinal = v).empty(); }},
    // How the frame reaches the screen (this run only; F11 and the settings file keep theirs).
    {"--scale", "N", "ouvre la fenêtre au facteur entier N (1 à 16)", AppliqueFacteur},
    {"--fullscreen", nullptr, "démarre en plein écran",
     [](OptionsLancement& o, const char*, std::string&) { return o.pleinEcran = true; }},
};

// Matches the whole name only, without abbreviations. The pointer leads into the constant table
// and stays valid for the whole run.
const OptionLigne* TrouveOption(const std::string& nom) {
    for (const OptionLigne& option : OPTIONS)
        if (nom == option.nom) return &option;
    return nullptr;
}

}  // namespace

// Applies the options from left to right and stops at the first refusal; those already applied
// stay in options. Pass erreur empty, since the general message is written only when it still is.
IssueLigne LisLigneCommande(int argc, const char* const* argv, OptionsLancement& options, std::string& erreur) {
    for (int i = 1; i < argc; ++i) {
        std::string nom = argv[i];
        const char* valeur = nullptr;
        // Declared outside the branch that fills it because valeur may point into it until
        // applique returns.
        std::string valeurJointe;
        const std::size_t egal = nom.find('=');
        // Splits at the first '=' only: "--record=a=b" gives the name "--record" and the value
        // "a=b". A word without the two dashes stays whole and is refused below.
        if (nom.rfind("--", 0) == 0 && egal != std::string::npos) {
            valeurJointe = nom.substr(egal + 1);
            nom.resize(egal);
        }
        const OptionLigne* option = TrouveOption(nom);
        if (option == nullptr) {
            erreur = nom.rfind("-", 0) == 0 ? "option inconnue : " + nom : "argument inattendu : " + nom;
            return IssueLigne::Refus;
        }
        if (option->valeur == nullptr) {
            if (egal != std::string::npos) {
                erreur = "l'option " + nom + " ne prend pas de valeur";
                return IssueLigne::Refus;
            }
        } else if (egal != std::string::npos) {
            valeur = valeurJointe.c_str();
        } else if (i + 1 < argc) {
            // The next word is taken as it stands, even with dashes: "--record --fast" names a
            // file "--fast".
            valeur = argv[++i];
        } else {
            erreur = "l'option " + nom + " attend une valeur (" + option->valeur + ")";
            return IssueLigne::Refus;
        }
        if (!option->applique(options, valeur, erreur)) {
            if (erreur.empty()) erreur = "valeur refusée pour " + nom;
            return IssueLigne::Refus;
        }
    }
    // Reached only once the whole line is accepted, so --help followed by an unknown option is
    // still a refusal.
    return options.aide || options.version ? IssueLigne::Sortir : IssueLigne::Jouer;
}

std::string TexteAide(const char* programme) {
    std::string texte = std::string("Utilisation : ") + programme +
                        " [OPTION]...\n"
                        "Fenvoral : une boule, une forteresse, soixante-trois soldats.\n\nOptions :\n";
    for (const OptionLigne& option : OPTIONS) {
        std::string gauche = std::string("  ") + option.nom;
        if (option.valeur != nullptr) gauche += std::string(" ") + option.valeur;
        // Aligns the help texts at column 24: "  --dump-end FICHIER" has 20 characters and gains 4
        // spaces. A longer left part is kept whole, with two spaces after it.
        if (gauche.size() < 24)
            gauche.resize(24, ' ');
        else
            gauche += "  ";
        texte += gauche + option.aide + "\n";
    }
    texte +=
        "\nLes images et les sons sont cherchés dans FENVORAL_DATA si elle est définie,\n"
        "sinon dans ../share/fenvoral depuis le dossier du programme, puis dans le dossier de travail.\n";
    return texte;
}

std::string TexteVersion() { return std::string("fenvoral ") + FENVORAL_VERSION + "\n"; }
