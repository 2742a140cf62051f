// The table of the game's options and the one loop that reads them. An option
// is a row: its name, the name of its value when it takes one, its line of
// help, and what it does to OptionsLancement. Adding an option is adding a row.
#include "game/ligne_commande.h"

#include <cstring>
#include <utility>

#include "engine/language.h"
#include "engine/player_settings.h"

#ifndef FENVORAL_VERSION
#error "FENVORAL_VERSION comes from the build (game/CMakeLists.txt)"
#endif

namespace {

struct OptionLigne {
    const char* nom;     // with its two dashes
    const char* valeur;  // the value's name in the help, or nullptr for a flag
    const char* aide;    // one line of help, in French (translated where it is shown)
    // Applies the option; false with `erreur` set when the value is refused.
    bool (*applique)(OptionsLancement& options, const char* valeur, std::string& erreur);
};

bool AppliqueFacteur(OptionsLancement& options, const char* valeur, std::string& erreur) {
    const std::string texte = valeur;
    const bool chiffres =
        !texte.empty() && texte.size() <= 2 && texte.find_first_not_of("0123456789") == std::string::npos;
    const int facteur = chiffres ? std::stoi(texte) : 0;
    if (facteur < 1 || facteur > tessil::kMaxWindowScale) {
        erreur = tessil::formatText(tessil::tr("--scale attend un facteur entier de 1 à %d : %s"),
                                    tessil::kMaxWindowScale, texte.c_str());
        return false;
    }
    options.facteur = facteur;
    return true;
}

bool AppliqueLangue(OptionsLancement& options, const char* valeur, std::string& erreur) {
    tessil::Language langue;
    if (!tessil::parseLanguage(valeur, langue)) {
        erreur = tessil::formatText(tessil::tr("--lang attend fr ou en : %s"), valeur);
        return false;
    }
    options.langue = valeur;
    return true;
}

using tessil::trLater;

const OptionLigne OPTIONS[] = {
    {"--help", nullptr, trLater("affiche cette aide et quitte"),
     [](OptionsLancement& o, const char*, std::string&) { return o.aide = true; }},
    {"--version", nullptr, trLater("affiche la version et quitte"),
     [](OptionsLancement& o, const char*, std::string&) { return o.version = true; }},
    {"--lang", "fr|en", trLater("la langue du jeu (sinon celle des réglages, puis du système)"), AppliqueLangue},
    // Demos.
    {"--record", trLater("FICHIER"), trLater("enregistre les touches de la partie dans FICHIER"),
     [](OptionsLancement& o, const char* v, std::string&) { return !(o.enregistrement = v).empty(); }},
    {"--play", trLater("FICHIER"), trLater("rejoue les touches de FICHIER, puis rend la main"),
     [](OptionsLancement& o, const char* v, std::string& erreur) {
         o.partie = v;
         o.touchesPartie.clear();
         return tessil::readKeyScript(v, o.touchesPartie, erreur);
     }},
    {"--fast", nullptr, trLater("sans attendre les images : chaque passe affichée, au plus vite"),
     [](OptionsLancement& o, const char*, std::string&) { return o.rapide = true; }},
    {"--dump-end", trLater("FICHIER"), trLater("écrit l'état du jeu à la fin dans FICHIER (format de fenvoral-sim)"),
     [](OptionsLancement& o, const char* v, std::string&) { return !(o.etatFinal = v).empty(); }},
    // How the frame reaches the screen (this run only; F11 and the settings file keep theirs).
    {"--scale", "N", trLater("ouvre la fenêtre au facteur entier N (1 à 16)"), AppliqueFacteur},
    {"--fullscreen", nullptr, trLater("démarre en plein écran"),
     [](OptionsLancement& o, const char*, std::string&) { return o.pleinEcran = true; }},
};

// The keys, as the help lists them: the key, then what it does.
const std::pair<const char*, const char*> TOUCHES[] = {
    {trLater("flèches"), trLater("faire rouler la boule ; choisir dans le menu")},
    {trLater("Entrée"), trLater("valider dans le menu")},
    {trLater("Espace"), trLater("les portraits des soldats")},
    {"R", trLater("recommencer au point de reprise de la zone")},
    {"T", trLater("voir le temps de jeu (touche maintenue)")},
    {"C+D, C", trLater("montrer, cacher les coordonnées de la boule")},
    {trLater("Échap"), trLater("options (écran, son, touches, langue), reprendre")},
    {trLater("P, Pause"), trLater("mettre en pause, reprendre")},
    {trLater("F11, Alt+Entrée"), trLater("plein écran")},
    {"M", trLater("couper ou remettre le son")},
    {"- +", trLater("baisser, monter le volume")},
    {"Ctrl+Q", trLater("quitter")},
    {trLater("manette"), trLater("croix ou stick : rouler ; A : Entrée ; Y : Espace ; X : R ; Start : options ; "
                                 "Back+Start : quitter")},
};

constexpr std::size_t LARGEUR_AIDE = 79;  // columns: the help fits an 80-column terminal
constexpr std::size_t COLONNE_AIDE = 24;  // where the explanations start

// Characters, not bytes: the texts are UTF-8.
std::size_t Colonnes(const std::string& texte) {
    std::size_t n = 0;
    for (unsigned char c : texte) n += (c & 0xC0) != 0x80;
    return n;
}

// "  gauche   explication", the explication wrapped at LARGEUR_AIDE under
// its own column.
std::string LigneAide(std::string gauche, const std::string& explication) {
    if (Colonnes(gauche) + 2 > COLONNE_AIDE) {
        gauche += "\n";
        gauche += std::string(COLONNE_AIDE, ' ');
    } else {
        gauche += std::string(COLONNE_AIDE - Colonnes(gauche), ' ');
    }
    std::string texte = gauche, ligne;
    std::size_t debut = 0;
    while (debut < explication.size()) {
        std::size_t fin = explication.find(' ', debut);
        if (fin == std::string::npos) fin = explication.size();
        const std::string mot = explication.substr(debut, fin - debut);
        if (!ligne.empty() && COLONNE_AIDE + Colonnes(ligne) + 1 + Colonnes(mot) > LARGEUR_AIDE) {
            texte += ligne + "\n" + std::string(COLONNE_AIDE, ' ');
            ligne.clear();
        }
        ligne += (ligne.empty() ? "" : " ") + mot;
        debut = fin + 1;
    }
    return texte + ligne + "\n";
}

// Matches the whole name only, without abbreviations. The pointer leads into the constant table
// and stays valid for the whole run.
const OptionLigne* TrouveOption(const std::string& nom) {
    for (const OptionLigne& option : OPTIONS)
        if (nom == option.nom) return &option;
    return nullptr;
}

}  // namespace

namespace {

// The argument at argv[i] and its value, i moved past them; nullptr with
// `erreur` set when it is refused before its value is looked at.
const OptionLigne* LisArgument(int argc, const char* const* argv, int& i, std::string& valeur, std::string& erreur) {
    std::string nom = argv[i];
    if (nom == "-h") nom = "--help";
    const std::size_t egal = nom.rfind("--", 0) == 0 ? nom.find('=') : std::string::npos;
    if (egal != std::string::npos) {
        valeur = nom.substr(egal + 1);
        nom.resize(egal);
    }
    const OptionLigne* option = TrouveOption(nom);
    if (option == nullptr) {
        erreur = tessil::formatText(nom.rfind("-", 0) == 0 ? tessil::tr("option inconnue : %s")
                                                           : tessil::tr("argument inattendu : %s"),
                                    nom.c_str());
    } else if (option->valeur == nullptr) {
        if (egal == std::string::npos) return option;
        erreur = tessil::formatText(tessil::tr("l'option %s ne prend pas de valeur"), nom.c_str());
    } else if (egal != std::string::npos) {
        return option;
    } else if (i + 1 < argc) {
        valeur = argv[++i];
        return option;
    } else {
        erreur = tessil::formatText(tessil::tr("l'option %s attend une valeur (%s)"), nom.c_str(),
                                    tessil::tr(option->valeur));
    }
    return nullptr;
}

}  // namespace

IssueLigne LisLigneCommande(int argc, const char* const* argv, OptionsLancement& options, std::string& erreur) {
    for (int i = 1; i < argc; ++i) {
        std::string valeur;
        const OptionLigne* option = LisArgument(argc, argv, i, valeur, erreur);
        if (option == nullptr) return IssueLigne::Refus;
        if (!option->applique(options, option->valeur != nullptr ? valeur.c_str() : nullptr, erreur)) {
            if (erreur.empty()) erreur = tessil::formatText(tessil::tr("valeur refusée pour %s"), option->nom);
            return IssueLigne::Refus;
        }
    }
    return options.aide || options.version ? IssueLigne::Sortir : IssueLigne::Jouer;
}

std::string LangueDemandee(int argc, const char* const* argv) {
    std::string langue, refus;
    for (int i = 1; i < argc; ++i) {
        std::string valeur;
        // A refused argument is skipped: its refusal is said in the language
        // asked for after it too.
        const OptionLigne* option = LisArgument(argc, argv, i, valeur, refus);
        if (option != nullptr && option->applique == AppliqueLangue) langue = valeur;
    }
    return langue;
}

std::string TexteAide(const char* programme, const std::string& reglages) {
    using tessil::tr;
    std::string texte = tessil::formatText(tr("Utilisation : %s [OPTION]...\n"), programme);
    texte += tr("Fenvoral : une boule, une forteresse, soixante-trois soldats.\n");
    texte += std::string("\n") + tr("Options :\n");
    for (const OptionLigne& option : OPTIONS) {
        std::string gauche = std::string("  ") + (option.nom == std::string("--help") ? "-h, " : "") + option.nom;
        if (option.valeur != nullptr) gauche += std::string(" ") + tr(option.valeur);
        texte += LigneAide(gauche, tr(option.aide));
    }
    texte += std::string("\n") + tr("Touches :\n");
    for (const auto& [touche, effet] : TOUCHES) texte += LigneAide(std::string("  ") + tr(touche), tr(effet));
    texte += "\n";
    texte += reglages.empty()
                 ? std::string(tr("Aucun fichier de réglages : ni XDG_CONFIG_HOME ni HOME n'est défini.\n"))
                 : tessil::formatText(tr("Les réglages sont gardés dans %s\n"), reglages.c_str());
    texte +=
        tr("Les images et les sons sont cherchés dans FENVORAL_DATA si elle est définie,\n"
           "sinon dans ../share/fenvoral depuis le dossier du programme,\n"
           "puis dans le dossier de travail.\n");
    return texte;
}

std::string TexteVersion() { return std::string("fenvoral ") + FENVORAL_VERSION + "\n"; }
