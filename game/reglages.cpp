// Reading and writing the settings file (reglages.h).
#include "game/reglages.h"

#include <algorithm>
#include <sstream>

#include "engine/file_read.h"
#include "engine/key_bindings.h"
#include "engine/language.h"
#include "engine/user_files.h"

namespace {

// Turns the text of a settings file into a PlayerSettings value and back. Reading cuts the text
// into lines, hands each "name = value" to LisLigne, and gathers the reasons for refused lines
// instead of stopping, so one bad line costs that line alone. Shared keys are looked for
// afterwards, over the finished tables. TexteReglages writes the same names and words that
// LisLigne accepts, so a setting added on one side needs its twin on the other. ChargeReglages and
// SauvegardeReglages::Sauve wrap the two directions with the file access and the messages.
constexpr const char* OUI = "oui";
constexpr const char* NON = "non";
constexpr const char* AUTO = "auto";

// Trims spaces, tabs and carriage returns at both ends, so a file with Windows line ends reads the
// same. Blanks inside the text stay, and a text of blanks alone gives "".
std::string Nettoie(const std::string& texte) {
    const std::size_t debut = texte.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return "";
    const std::size_t fin = texte.find_last_not_of(" \t\r");
    return texte.substr(debut, fin - debut + 1);
}

// Digits alone are accepted: a sign, a blank or a decimal point refuses the value. `sortie` is
// written only on success.
bool LisEntier(const std::string& valeur, int min, int max, int& sortie) {
    if (valeur.empty() || valeur.size() > 3 || valeur.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The limit of three digits, checked above, keeps std::stoi from throwing or overflowing.
    // "007" passes and reads as 7, while "0010" is refused for its length.
    const int n = std::stoi(valeur);
    if (n < min || n > max) return false;
    sortie = n;
    return true;
}

// "W x H" (spaces optional) or auto; both sides from 1 to kMaxWindowSide.
bool LisTaille(const std::string& valeur, int& largeur, int& hauteur) {
    if (valeur == AUTO) {
        // 0 x 0 stands for auto; a written side starts at 1, so the two cannot be confused.
        largeur = hauteur = 0;
        return true;
    }
    // The cut is at the first 'x': "1280 x 720" gives "1280 " and " 720", trimmed to 1280 and 720.
    // In "12x34x5" the right side is "34x5", which is refused for its letter.
    const std::size_t x = valeur.find('x');
    if (x == std::string::npos) return false;
    const std::string gauche = Nettoie(valeur.substr(0, x)), droite = Nettoie(valeur.substr(x + 1));
    // Five digits at most: enough for kMaxWindowSide.
    const auto cote = [](const std::string& texte, int& sortie) {
        if (texte.empty() || texte.size() > 5 || texte.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int n = std::stoi(texte);
        if (n < 1 || n > tessil::kMaxWindowSide) return false;
        sortie = n;
        return true;
    };
    // Both sides go through locals first, so that a good width followed by a bad height leaves the
    // caller's size untouched.
    int l = 0, h = 0;
    if (!cote(gauche, l) || !cote(droite, h)) return false;
    largeur = l;
    hauteur = h;
    return true;
}

// The match is exact: "Oui" or "1" is refused, and `sortie` then keeps its value.
bool LisOuiNon(const std::string& valeur, bool& sortie) {
    if (valeur != OUI && valeur != NON) return false;
    sortie = valeur == OUI;
    return true;
}

// The value of `langue`.
bool LisLangue(const std::string& valeur, tessil::LanguageChoice& sortie) {
    tessil::Language langue;
    // The word auto is tested first because it is a LanguageChoice but not a Language. `langue`
    // has no value until parseLanguage succeeds, so it is read in that branch alone.
    if (valeur == AUTO)
        sortie = tessil::LanguageChoice::Auto;
    else if (tessil::parseLanguage(valeur, langue))
        sortie = langue == tessil::Language::French ? tessil::LanguageChoice::French : tessil::LanguageChoice::English;
    else
        return false;
    return true;
}

// The inverse of LisLangue: the word returned here must be one that it reads back.
const char* NomLangue(tessil::LanguageChoice langue) {
    if (langue == tessil::LanguageChoice::Auto) return AUTO;
    return tessil::languageName(langue == tessil::LanguageChoice::French ? tessil::Language::French
                                                                         : tessil::Language::English);
}

// touche_NOM = key, manette_NOM = button: a game key's own key or button.
// That no two game keys share one is checked once the whole file is read
// (DoublonsTouches), since a swap is written on two lines.
std::string LisTouche(const std::string& nom, const std::string& valeur, tessil::KeyBindings& touches) {
    using tessil::formatText;
    using tessil::tr;
    // The caller has already checked that the name starts with touche_ or manette_, so the first
    // letter is enough to tell them apart, and 7 or 8 characters is the length of the prefix to
    // drop.
    const bool manette = nom[0] == 'm';
    const std::string jeu = nom.substr(manette ? 8 : 7);
    int k = 0;
    while (k < tessil::kGameKeys && jeu != tessil::gameKeyFileName(static_cast<tessil::GameKey>(k))) ++k;
    // The search ran through every game key without a match. The message gives the full name,
    // prefix included, as the player typed it.
    if (k == tessil::kGameKeys) return formatText(tr("réglage inconnu : %s"), nom.c_str());
    int code = 0;
    // Keys and buttons have separate name tables, so the prefix picks the parser here and the
    // array to fill below. The array is touched only after the parse has succeeded.
    if (manette ? !tessil::buttonFromFileName(valeur, code) : !tessil::keyFromFileName(valeur, code))
        return formatText(manette ? tr("%s : bouton inconnu « %s »") : tr("%s : touche inconnue ou réservée « %s »"),
                          nom.c_str(), valeur.c_str());
    (manette ? touches.padButtons : touches.keys)[k] = code;
    return "";
}

// One "name = value"; empty when it was read, else the reason.
std::string LisLigne(const std::string& nom, const std::string& valeur, tessil::PlayerSettings& r) {
    using tessil::formatText;
    using tessil::tr;
    // `attendu` is the name of the setting that the message is about, not the value expected.
    const auto oui = [&](const char* attendu) { return formatText(tr("%s attend oui ou non"), attendu); };
    const auto volume = [&](const char* attendu) {
        return formatText(tr("%s attend un nombre de 0 à %d"), attendu, tessil::kVolumeSteps);
    };
    if (nom == "plein_ecran") return LisOuiNon(valeur, r.fullScreen) ? "" : oui("plein_ecran");
    if (nom == "muet") return LisOuiNon(valeur, r.muted) ? "" : oui("muet");
    if (nom == "reperes_soldats") return LisOuiNon(valeur, r.soldierMarkers) ? "" : oui("reperes_soldats");
    if (nom == "volume_musique")
        return LisEntier(valeur, 0, tessil::kVolumeSteps, r.musicVolume) ? "" : volume("volume_musique");
    if (nom == "volume_effets")
        return LisEntier(valeur, 0, tessil::kVolumeSteps, r.effectsVolume) ? "" : volume("volume_effets");
    if (nom == "facteur") {
        // Auto is stored as 0. A written 0 is refused by the lower bound of 1 below, so the word
        // is the one way to ask for it.
        if (valeur == AUTO) {
            r.windowScale = 0;
            return "";
        }
        return LisEntier(valeur, 1, tessil::kMaxWindowScale, r.windowScale)
                   ? ""
                   : formatText(tr("facteur attend auto ou un nombre de 1 à %d"), tessil::kMaxWindowScale);
    }
    if (nom == "langue") return LisLangue(valeur, r.language) ? "" : tr("langue attend auto, fr ou en");
    if (nom == "pause_hors_fenetre") return LisOuiNon(valeur, r.pauseOnFocusLoss) ? "" : oui("pause_hors_fenetre");
    // rfind with position 0 can match at the start alone, which makes it a "starts with" test.
    if (nom.rfind("touche_", 0) == 0 || nom.rfind("manette_", 0) == 0) return LisTouche(nom, valeur, r.keys);
    if (nom == "taille_fenetre")
        return LisTaille(valeur, r.windowWidth, r.windowHeight)
                   ? ""
                   : formatText(tr("taille_fenetre attend auto ou LARGEUR x HAUTEUR, de 1 à %d"),
                                tessil::kMaxWindowSide);
    return formatText(tr("réglage inconnu : %s"), nom.c_str());
}

// Where two game keys share a key (or a button), the table goes back to
// the defaults, with the line of the second one and the reason.
void DoublonsTouches(const char* prefixe, int (&table)[tessil::kGameKeys], const int (&defaut)[tessil::kGameKeys],
                     const int (&lignes)[tessil::kGameKeys], std::vector<std::string>& erreurs) {
    for (int a = 0; a < tessil::kGameKeys; ++a)
        for (int b = a + 1; b < tessil::kGameKeys; ++b) {
            // Several game keys may have no button at all, so kNoButton does not count as shared.
            if (table[a] != table[b] || table[a] == tessil::kNoButton) continue;
            const int premiere = std::max(lignes[a], lignes[b]);
            erreurs.push_back(tessil::formatText(
                tessil::tr("ligne %d : %s%s et %s%s ont la même touche ; ces touches sont celles par défaut"), premiere,
                prefixe, tessil::gameKeyFileName(static_cast<tessil::GameKey>(a)), prefixe,
                tessil::gameKeyFileName(static_cast<tessil::GameKey>(b))));
            // The whole table is reset, not just the pair: putting one key back could make it
            // clash with another that the player had moved. Nothing is left to compare after that,
            // so there is one message per table at most.
            std::copy(std::begin(defaut), std::end(defaut), std::begin(table));
            return;
        }
}

}  // namespace

// Starts from the default settings and applies the lines in order, so a setting missing from the
// text keeps its default and one given twice takes its last valid value.
LectureReglages LisTexteReglages(const std::string& texte) {
    LectureReglages lecture;
    int lignesTouches[tessil::kGameKeys] = {};  // the line that set each game key's key, 0 for none
    int lignesBoutons[tessil::kGameKeys] = {};
    std::istringstream lignes(tessil::withoutByteOrderMark(texte));
    std::string ligne;
    for (int numero = 1; std::getline(lignes, ligne); ++numero) {
        // A '#' starts a comment anywhere on the line: "facteur = 3 # grand" is read as "facteur =
        // 3". Without one, find gives npos and substr keeps the whole line.
        const std::string utile = Nettoie(ligne.substr(0, ligne.find('#')));
        if (utile.empty()) continue;
        // The first '=' separates name from value; any later one belongs to the value.
        const std::size_t egal = utile.find('=');
        std::string raison;
        if (egal == std::string::npos) {
            raison = tessil::tr("« nom = valeur » attendu");
        } else {
            // A value is kept only once the whole line has been read.
            tessil::PlayerSettings essai = lecture.reglages;
            const std::string nom = Nettoie(utile.substr(0, egal));
            raison = LisLigne(nom, Nettoie(utile.substr(egal + 1)), essai);
            if (raison.empty()) {
                // LisLigne does not say which key it set, so the tables before and after are
                // compared. A line that repeats the value already in place changes nothing and
                // leaves the recorded number as it was.
                for (int k = 0; k < tessil::kGameKeys; ++k) {
                    if (essai.keys.keys[k] != lecture.reglages.keys.keys[k]) lignesTouches[k] = numero;
                    if (essai.keys.padButtons[k] != lecture.reglages.keys.padButtons[k]) lignesBoutons[k] = numero;
                }
                lecture.reglages = essai;
            }
        }
        if (!raison.empty())
            lecture.erreurs.push_back(tessil::formatText(tessil::tr("ligne %d : %s"), numero, raison.c_str()));
    }
    const tessil::KeyBindings defaut;
    // The two tables are checked apart: a key shared on the keyboard resets the keyboard's keys
    // and leaves the gamepad's buttons as the player chose them.
    DoublonsTouches("touche_", lecture.reglages.keys.keys, defaut.keys, lignesTouches, lecture.erreurs);
    DoublonsTouches("manette_", lecture.reglages.keys.padButtons, defaut.padButtons, lignesBoutons, lecture.erreurs);
    return lecture;
}

// The explanatory lines go through tr and may change with the language; they start with '#', so
// reading skips them. The setting names and values stay untranslated, which keeps the file
// readable whatever the language.
std::string TexteReglages(const tessil::PlayerSettings& r) {
    std::string texte = tessil::tr("# Réglages de Fenvoral, écrits par le jeu quand ils changent.\n");
    texte += tessil::formatText(tessil::tr(
                                    "# plein_ecran, muet : oui ou non ; facteur : auto ou 1 à %d ; volumes : 0 à %d ;\n"
                                    "# langue : auto (celle du système), fr ou en.\n"),
                                tessil::kMaxWindowScale, tessil::kVolumeSteps);
    texte += tessil::tr("# taille_fenetre : auto ou LARGEUR x HAUTEUR (la fenêtre telle que le joueur l'a laissée).\n");
    texte += std::string("plein_ecran = ") + (r.fullScreen ? OUI : NON) + "\n";
    texte += "facteur = " + (r.windowScale == 0 ? std::string(AUTO) : std::to_string(r.windowScale)) + "\n";
    // Both sides must be positive to be written; otherwise the size goes out as auto, since
    // LisTaille would refuse a side of 0.
    texte += "taille_fenetre = " +
             (r.windowWidth > 0 && r.windowHeight > 0
                  ? std::to_string(r.windowWidth) + " x " + std::to_string(r.windowHeight)
                  : std::string(AUTO)) +
             "\n";
    texte += "volume_musique = " + std::to_string(r.musicVolume) + "\n";
    texte += "volume_effets = " + std::to_string(r.effectsVolume) + "\n";
    texte += std::string("muet = ") + (r.muted ? OUI : NON) + "\n";
    texte += std::string("langue = ") + NomLangue(r.language) + "\n";
    texte += std::string("reperes_soldats = ") + (r.soldierMarkers ? OUI : NON) + "\n";
    texte += std::string("pause_hors_fenetre = ") + (r.pauseOnFocusLoss ? OUI : NON) + "\n";
    texte += tessil::tr("# Les touches du jeu : une touche du clavier et un bouton de manette chacune.\n");
    // One line for the key and one for the button of every game key, defaults included, in the
    // form LisTouche takes apart.
    for (int k = 0; k < tessil::kGameKeys; ++k) {
        const char* nom = tessil::gameKeyFileName(static_cast<tessil::GameKey>(k));
        texte += std::string("touche_") + nom + " = " + tessil::keyFileName(r.keys.keys[k]) + "\n";
        texte += std::string("manette_") + nom + " = " + tessil::buttonFileName(r.keys.padButtons[k]) + "\n";
    }
    return texte;
}

// `rapport` must be an open stream, while `illisible` may be null. It is set on every path, before
// the returns, so the caller can tell a refused file from a missing one although both give the
// defaults.
tessil::PlayerSettings ChargeReglages(const std::string& chemin, std::FILE* rapport, bool* illisible) {
    std::string texte, erreur;
    const tessil::WholeRead lu = tessil::readWholeFile(chemin, TAILLE_MAX_REGLAGES, texte, erreur);
    if (illisible != nullptr) *illisible = lu == tessil::WholeRead::Refused;
    // A missing file is no error and prints nothing.
    if (lu == tessil::WholeRead::Missing) return tessil::PlayerSettings();
    if (lu == tessil::WholeRead::Refused) {
        std::fprintf(rapport,
                     tessil::tr("fenvoral : %s ; réglages par défaut, et ce fichier reste tel quel : les changements "
                                "ne valent que pour cette partie\n"),
                     erreur.c_str());
        return tessil::PlayerSettings();
    }
    const LectureReglages lecture = LisTexteReglages(texte);
    for (const std::string& erreurLigne : lecture.erreurs)
        std::fprintf(rapport, tessil::tr("fenvoral : %s, %s (ligne ignorée)\n"), chemin.c_str(), erreurLigne.c_str());
    return lecture.reglages;
}

// The folders are made, for the player alone, on the first write.
bool EcritReglages(const std::string& chemin, const tessil::PlayerSettings& reglages, std::string& erreur) {
    return tessil::writeUserFile(chemin, TexteReglages(reglages), erreur);
}

// Does nothing while `garde_` is set. Otherwise it tries the write on each call, even after an
// earlier failure, and a failure does not stop the game.
void SauvegardeReglages::Sauve(const tessil::PlayerSettings& reglages) {
    if (garde_) return;
    std::string erreur;
    if (chemin_.empty()) {
        erreur = tessil::tr("aucun dossier de configuration (ni XDG_CONFIG_HOME ni HOME)");
    } else if (EcritReglages(chemin_, reglages, erreur)) {
        return;
    }
    // One message is enough for the object's lifetime: `signale_` silences the next failures but
    // does not prevent the next attempts.
    if (signale_) return;
    signale_ = true;
    std::fprintf(rapport_,
                 tessil::tr("fenvoral : les réglages ne peuvent pas être enregistrés (%s) ; le jeu continue sans\n"),
                 erreur.c_str());
}
