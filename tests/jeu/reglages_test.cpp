// The settings file: what is written reads back the same; broken lines are
// reported with their number and skipped while the good ones are kept; a
// folder that cannot be written is reported once and nothing is lost; the
// configuration folder follows the XDG rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/key_bindings.h"
#include "engine/keyboard.h"
#include "game/dossier_config.h"
#include "game/reglages.h"
#include "game/reglages_joueur.h"
#include "po/catalogues.h"
#include "tests/cas_nommes.h"

namespace {

namespace fs = std::filesystem;
using tessil::PlayerSettings;

// Builds settings from five values in a fixed order. The fields it does not take, such as the
// language, the keys, the soldier markers and the window size, keep their PlayerSettings defaults,
// so comparing a result with it also checks that those were left alone.
PlayerSettings Reglages(bool plein, int facteur, int musique, int effets, bool muet) {
    PlayerSettings r;
    r.fullScreen = plein;
    r.windowScale = facteur;
    r.musicVolume = musique;
    r.effectsVolume = effets;
    r.muted = muet;
    return r;
}

// Gives each test its own new folder under /tmp, so that files written by one test, or by another
// run at the same time, are never seen by the next.
class DossierTemporaire : public testing::Test {
protected:
    void SetUp() override {
        // A writable array rather than a pointer to a literal: mkdtemp replaces the six X in place
        // with the unique name it chose.
        char modele[] = "/tmp/fenvoral-reglages-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override {
        // A folder without write permission cannot be emptied, so the owner's rights are added
        // back first. This reaches the top folder only; a test that locks a folder inside it has
        // to unlock that one itself.
        fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dossier);
    }
    // Returns the whole file as one string, or an empty string when it cannot be opened, so a
    // missing file shows up as a failed comparison.
    std::string Lis(const std::string& chemin) {
        std::ifstream f(chemin);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string dossier;
};

// The markers are on by default, so only a value with them off can show that the setting is really
// written and read back.
PlayerSettings SansReperes() {
    PlayerSettings r;
    r.soldierMarkers = false;
    return r;
}

TEST(Reglages, CeQuiEstEcritSeRelitPareil) {
    // The values take in both ends of the volumes (0 and 10) and the largest window scale. A scale
    // of 0 must pass too, although the line "facteur = 0" is refused: the writer has to put it
    // down in another form that the reader turns back into 0.
    for (const PlayerSettings& r : {PlayerSettings(), Reglages(true, 3, 0, 10, true), Reglages(false, 0, 7, 2, false),
                                    Reglages(false, tessil::kMaxWindowScale, 10, 0, true), SansReperes()}) {
        const LectureReglages lecture = LisTexteReglages(TexteReglages(r));
        EXPECT_TRUE(lecture.erreurs.empty());
        EXPECT_EQ(lecture.reglages, r);
    }
}

TEST(Reglages, LaTailleDeLaFenetreSeRelitEtSesErreursSontNommees) {
    PlayerSettings redimensionnee;
    redimensionnee.windowWidth = 1500;
    // The largest side allowed must itself be accepted, so the limit is inclusive.
    redimensionnee.windowHeight = tessil::kMaxWindowSide;
    const LectureReglages relue = LisTexteReglages(TexteReglages(redimensionnee));
    EXPECT_TRUE(relue.erreurs.empty());
    EXPECT_EQ(relue.reglages, redimensionnee);
    // The line ends on both sides of the text searched for make it match a whole line, not part of
    // a longer one. The same form is used in the searches below.
    EXPECT_NE(TexteReglages(PlayerSettings()).find("\ntaille_fenetre = auto\n"), std::string::npos);

    // Each line comes with the size expected after it. The spaces around the "x" are optional,
    // "auto" stands for 0 by 0, and a number too large for 32 bits must be refused rather than
    // wrap round to something valid.
    struct Cas {
        const char* ligne;
        bool lue;
        int largeur, hauteur;
    } cas[] = {
        {"taille_fenetre = 1200 x 700", true, 1200, 700}, {"taille_fenetre = 1200x700", true, 1200, 700},
        {"taille_fenetre=  640 x 360 ", true, 640, 360},  {"taille_fenetre = auto", true, 0, 0},
        {"taille_fenetre = 0 x 700", false, 900, 500},    {"taille_fenetre = 1200 x", false, 900, 500},
        {"taille_fenetre = 1200", false, 900, 500},       {"taille_fenetre = 16385 x 700", false, 900, 500},
        {"taille_fenetre = -5 x 700", false, 900, 500},   {"taille_fenetre = 99999999999 x 1", false, 900, 500},
        {"taille_fenetre = 12 x 7 x 3", false, 900, 500},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // A size read before: a refused line leaves it as it was.
        const LectureReglages lecture = LisTexteReglages(std::string("taille_fenetre = 900 x 500\n") + c.ligne);
        // A size is taken whole or not at all: after "1200 x" the width is still 900, not 1200. An
        // accepted "auto" does replace the earlier 900 x 500, with 0 x 0.
        EXPECT_EQ(lecture.reglages.windowWidth, c.largeur);
        EXPECT_EQ(lecture.reglages.windowHeight, c.hauteur);
        ASSERT_EQ(lecture.erreurs.size(), c.lue ? 0u : 1u);
        if (!c.lue) {
            EXPECT_EQ(lecture.erreurs[0].rfind("ligne 2 : taille_fenetre attend", 0), 0u) << lecture.erreurs[0];
        }
    }
}

TEST(Reglages, UneLigneCasseeEstNommeeEtSauteeLesBonnesRestent) {
    const std::string texte =
        "# écrit à la main\n"           // 1
        "plein_ecran = oui\n"           // 2
        "facteur = 0\n"                 // 3: refused
        "volume_musique=4   # moins\n"  // 4
        "volume_effets = 11\n"          // 5: refused
        "\n"                            // 6
        "muet oui\n"                    // 7: refused
        "couleur = rouge\n"             // 8: refused
        "volume_effets = 3\r\n"         // 9: Windows line ends are fine
        "muet = peut-être\n"            // 10: refused
        "facteur = 2";                  // 11: no final line end
    const LectureReglages lecture = LisTexteReglages(texte);
    EXPECT_EQ(lecture.reglages, Reglages(true, 2, 4, 3, false));
    const std::vector<std::string> attendues = {"ligne 3 : facteur attend", "ligne 5 : volume_effets attend",
                                                "ligne 7 : « nom = valeur »", "ligne 8 : réglage inconnu : couleur",
                                                "ligne 10 : muet attend"};
    // Stops the test here on a different count, since the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(lecture.erreurs.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i)
        EXPECT_EQ(lecture.erreurs[i].rfind(attendues[i], 0), 0u) << lecture.erreurs[i];
}

// A file written before the markers were a setting keeps them on; the line
// takes oui or non only.
TEST(Reglages, LesReperesDesDerniersSoldatsSontActifsSaufNonExpres) {
    EXPECT_TRUE(LisTexteReglages("muet = oui\n").reglages.soldierMarkers);
    EXPECT_FALSE(LisTexteReglages("reperes_soldats = non\n").reglages.soldierMarkers);
    // The second line is refused, so the value read from the first one stands: a bad line does not
    // bring the default back. "0" is not taken as another way to say "non".
    const LectureReglages lecture = LisTexteReglages("reperes_soldats = non\nreperes_soldats = 0\n");
    EXPECT_FALSE(lecture.reglages.soldierMarkers);
    ASSERT_EQ(lecture.erreurs.size(), 1u);
    EXPECT_EQ(lecture.erreurs[0], "ligne 2 : reperes_soldats attend oui ou non");
}

// The language line: each value it takes, and a wrong one refused with its
// line while the language stays as it was.
TEST(Reglages, LaLangueSeLitSEcritEtSeRelit) {
    struct Cas {
        const char* ligne;
        tessil::LanguageChoice attendue;
        bool refusee;
    };
    // The values are matched with their case, so "EN" is refused although "en" is accepted, and an
    // empty value is an error rather than a way to ask for "auto".
    const Cas cas[] = {
        {"langue = fr", tessil::LanguageChoice::French, false}, {"langue = en", tessil::LanguageChoice::English, false},
        {"langue=auto", tessil::LanguageChoice::Auto, false},   {"langue = de", tessil::LanguageChoice::Auto, true},
        {"langue = EN", tessil::LanguageChoice::Auto, true},    {"langue =", tessil::LanguageChoice::Auto, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const LectureReglages lecture = LisTexteReglages(std::string("muet = oui\n") + c.ligne + "\n");
        EXPECT_EQ(lecture.reglages.language, c.attendue);
        EXPECT_TRUE(lecture.reglages.muted);
        if (c.refusee) {
            ASSERT_EQ(lecture.erreurs.size(), 1u);
            EXPECT_EQ(lecture.erreurs[0], "ligne 2 : langue attend auto, fr ou en");
        } else {
            EXPECT_TRUE(lecture.erreurs.empty());
        }
        // Written back, the file says the same.
        EXPECT_EQ(LisTexteReglages(TexteReglages(lecture.reglages)).reglages, lecture.reglages);
    }
    PlayerSettings r;
    // The default is written out too, so a player who opens the file finds the setting there to
    // change.
    EXPECT_NE(TexteReglages(r).find("\nlangue = auto\n"), std::string::npos) << TexteReglages(r);
    r.language = tessil::LanguageChoice::English;
    EXPECT_NE(TexteReglages(r).find("\nlangue = en\n"), std::string::npos) << TexteReglages(r);
}

// The player's keys and the pause on focus loss: a swap written on two lines
// reads back, each broken line is named, and two game keys left on one key
// send that table back to the defaults with the line that did it.
TEST(Reglages, LesTouchesSeLisentSEcriventEtSeRelisent) {
    PlayerSettings r;
    r.pauseOnFocusLoss = false;
    // The swap is written as "touche_gauche = haut" and "touche_haut = gauche". After the first of
    // these lines alone, both actions would be on the up arrow, so the reader can judge duplicates
    // only once every line is read.
    tessil::bindKey(r.keys, tessil::GameLeft, tessil::VK_UP);  // a swap: Up gets the left arrow
    tessil::bindKey(r.keys, tessil::GameSpace, tessil::VK_NUMPAD0 + 5);
    tessil::bindButton(r.keys, tessil::GameT, tessil::kPadButtonLeftShoulder);
    // An action may have no pad button at all. That state is written as "aucun" and must come back
    // as such, not as the default button.
    tessil::bindButton(r.keys, tessil::GameReturn, tessil::kNoButton);
    const std::string texte = TexteReglages(r);
    EXPECT_NE(texte.find("\npause_hors_fenetre = non\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\ntouche_gauche = haut\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\ntouche_haut = gauche\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\ntouche_espace = pave_5\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nmanette_t = lb\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nmanette_entree = aucun\n"), std::string::npos) << texte;
    const LectureReglages relue = LisTexteReglages(texte);
    // The message is evaluated only when the check fails, so erreurs[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(relue.erreurs.empty()) << relue.erreurs[0];
    EXPECT_EQ(relue.reglages, r);

    struct Cas {
        const char* texte;
        const char* erreur;  // the start of the one message, or "" for none
        int toucheGauche;
    };
    // The expected key is VK_LEFT, the default, wherever the file is refused. In the first case q
    // is the 17th letter, hence VK_A + 16. With q given to both left and R, left loses q as well,
    // although its own line was valid, because the whole table goes back. In the last case the
    // clash is with the default of an action the file does not mention.
    const Cas cas[] = {
        {"touche_gauche = q\n", "", tessil::VK_A + 16},
        {"touche_gauche = echap\n", "ligne 1 : touche_gauche : touche inconnue ou réservée", tessil::VK_LEFT},
        {"touche_gauche = p\n", "ligne 1 : touche_gauche : touche inconnue ou réservée", tessil::VK_LEFT},
        {"touche_saut = q\n", "ligne 1 : réglage inconnu : touche_saut", tessil::VK_LEFT},
        {"manette_gauche = start\n", "ligne 1 : manette_gauche : bouton inconnu", tessil::VK_LEFT},
        {"pause_hors_fenetre = peut-etre\n", "ligne 1 : pause_hors_fenetre attend oui ou non", tessil::VK_LEFT},
        {"muet = oui\ntouche_gauche = q\ntouche_r = q\n", "ligne 3 : touche_gauche et touche_r ont la même touche",
         tessil::VK_LEFT},
        {"touche_gauche = haut\n", "ligne 1 : touche_gauche et touche_haut ont la même touche", tessil::VK_LEFT},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const LectureReglages lecture = LisTexteReglages(c.texte);
        // Checked in each case, accepted or refused, so a message without the fallback to the
        // default key would be noticed.
        EXPECT_EQ(lecture.reglages.keys.keys[tessil::GameLeft], c.toucheGauche);
        if (*c.erreur == 0) {
            EXPECT_TRUE(lecture.erreurs.empty());
        } else {
            ASSERT_EQ(lecture.erreurs.size(), 1u);
            EXPECT_EQ(lecture.erreurs[0].rfind(c.erreur, 0), 0u) << lecture.erreurs[0];
            // After a refusal no two game keys share a key.
            EXPECT_EQ(lecture.reglages.keys.keys[tessil::GameR], tessil::VK_R);
        }
    }
}

TEST(Reglages, LesMessagesSontDansLaLangueParlee) {
    // The language spoken holds for the calls that follow, not for one reading. It is put back to
    // French before the checks, because the other tests here expect French messages.
    ParleLangue(tessil::Language::English);
    const LectureReglages lecture = LisTexteReglages("facteur = 40\nmuet oui\ncouleur = rouge\nmuet = 3\n");
    const std::string texte = TexteReglages(PlayerSettings());
    ParleLangue(tessil::Language::French);
    const std::vector<std::string> attendues = {"line 1: facteur takes auto or a number from 1 to 16",
                                                "line 2: \"name = value\" expected", "line 3: unknown setting: couleur",
                                                "line 4: muet takes oui or non"};
    // The list is still in English after the switch back: messages are composed during the
    // reading, not when they are shown. Comparing whole lists checks count, order and wording
    // together.
    EXPECT_EQ(lecture.erreurs, attendues);
    // The names and values of the file stay French: it is one format.
    EXPECT_EQ(texte.rfind("# Fenvoral's settings", 0), 0u) << texte;
    EXPECT_NE(texte.find("\nplein_ecran = non\n"), std::string::npos) << texte;
}

// Neither the file nor its folder exists, as on a first start. That is an ordinary case: the
// defaults are returned and nothing is reported.
TEST_F(DossierTemporaire, SansFichierLesValeursParDefautSansUnMot) {
    std::FILE* rapport = std::tmpfile();
    EXPECT_EQ(ChargeReglages(dossier + "/absent/reglages.txt", rapport), PlayerSettings());
    // The position in the new file is still 0, so not a single byte was written to the report.
    EXPECT_EQ(std::ftell(rapport), 0);
    std::fclose(rapport);
}

TEST_F(DossierTemporaire, UnFichierCasseEstSignaleAvecSonNomEtSaLigne) {
    const std::string chemin = dossier + "/reglages.txt";
    std::ofstream(chemin) << "volume_musique = 3\nvolume_musique = fort\n";
    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* rapport = open_memstream(&texte, &taille);
    EXPECT_EQ(ChargeReglages(chemin, rapport).musicVolume, 3);
    // open_memstream brings texte and taille up to date only on a flush or a close, so the report
    // is closed before it is read. The buffer then belongs to the test, which frees it.
    std::fclose(rapport);
    EXPECT_NE(std::string(texte).find(chemin + ", ligne 2 : volume_musique attend"), std::string::npos) << texte;
    std::free(texte);
}

// Were the three bytes of the mark kept, they would become part of the first name, and "muet"
// would be reported as an unknown setting.
TEST(Reglages, UneMarqueDOrdreDesOctetsEnTeteEstSautee) {
    // As some editors save a text in UTF-8.
    const LectureReglages lecture = LisTexteReglages("\xEF\xBB\xBFmuet = oui\nvolume_effets = 4\n");
    EXPECT_TRUE(lecture.erreurs.empty()) << lecture.erreurs.front();
    // Only the effects volume and the mute come from the text. The scale of 0 and the music volume
    // of 10 are the defaults.
    EXPECT_EQ(lecture.reglages, Reglages(false, 0, 10, 4, true));
}

// A settings file that is there but cannot be read: what the player wrote in
// it must survive the changes made while the game runs without it.
struct CasIllisible {
    const char* nom;
    // Puts the unreadable thing at the path given. It is a plain function pointer, so the lambdas
    // in the table must capture nothing.
    void (*fabrique)(const std::string& chemin);
    // A piece of the report expected, in English even when the rest is French. The test also uses
    // it to recognise the case that depends on permissions.
    const char* raison;
};

// The first two would hang a reader that simply opened the path and read to the end: opening a
// pipe waits for a writer, and /dev/zero has no end. The large file holds valid lines only, a
// setting and a long comment, so nothing but its size can have it refused.
const CasIllisible ILLISIBLES[] = {
    {"un_tube_sans_ecrivain", [](const std::string& c) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); },
     "is not a plain file"},
    {"un_lien_vers_un_peripherique_sans_fin", [](const std::string& c) { fs::create_symlink("/dev/zero", c); },
     "is not a plain file"},
    {"un_fichier_trop_grand",
     [](const std::string& c) { std::ofstream(c) << "muet = oui\n"
                                                 << std::string(TAILLE_MAX_REGLAGES, '#') << "\n"; },
     "larger than"},
    {"un_fichier_que_personne_ne_peut_lire",
     [](const std::string& c) {
         // The stream is a temporary, closed at the end of this statement, so the content is on
         // disk before the next line takes the permissions away.
         std::ofstream(c) << "muet = oui\n";
         fs::permissions(c, fs::perms::none);
     },
     "Permission denied"},
};

using essai::operator<<;

class ReglagesIllisibles : public DossierTemporaire, public testing::WithParamInterface<CasIllisible> {};

// Follows the flag that links loading and saving: ChargeReglages sets it when a file is there but
// cannot be read, and SauvegardeReglages, given it, must leave that file as it is.
TEST_P(ReglagesIllisibles, SontSignalesUneFoisEtJamaisRemplaces) {
    const CasIllisible& cas = GetParam();
    if (std::string(cas.raison) == "Permission denied" && geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::string chemin = dossier + "/reglages.txt";
    cas.fabrique(chemin);
    // symlink_status does not follow links, so the link itself is recorded. If a save replaced it
    // with an ordinary file, the type compared below would differ.
    const fs::file_status avant = fs::symlink_status(chemin);
    // A pipe or a link to a device has no size to compare, so the size is asked for plain files
    // only.
    const auto tailleAvant = fs::is_regular_file(avant) ? fs::file_size(chemin) : 0;

    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* rapport = open_memstream(&texte, &taille);
    bool illisible = false;
    EXPECT_EQ(ChargeReglages(chemin, rapport, &illisible), PlayerSettings());
    EXPECT_TRUE(illisible);
    SauvegardeReglages sauvegarde(chemin, rapport, illisible);
    // Two saves with different values: one would not show that the report stays at a single
    // message.
    sauvegarde.Sauve(Reglages(true, 0, 3, 3, false));
    sauvegarde.Sauve(Reglages(false, 0, 2, 3, false));
    std::fclose(rapport);
    const std::string ecrit = texte;
    std::free(texte);

    EXPECT_EQ(ecrit.find("fenvoral : " + chemin + ": "), 0u) << ecrit;
    EXPECT_NE(ecrit.find(cas.raison), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("les changements ne valent que pour cette partie"), std::string::npos) << ecrit;
    // One line end in the whole report means one message for the loading and both saves together.
    EXPECT_EQ(std::count(ecrit.begin(), ecrit.end(), '\n'), 1) << "said once: " << ecrit;
    const fs::file_status apres = fs::symlink_status(chemin);
    EXPECT_EQ(apres.type(), avant.type());
    EXPECT_EQ(apres.permissions(), avant.permissions());
    if (fs::is_regular_file(apres)) {
        EXPECT_EQ(fs::file_size(chemin), tailleAvant);
    }
    // The listing must hold the original name alone, which also shows that no save got as far as
    // creating a file next to it.
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
    EXPECT_EQ(noms, std::vector<std::string>{"reglages.txt"}) << "no scratch file either";
}

INSTANTIATE_TEST_SUITE_P(Cas, ReglagesIllisibles, testing::ValuesIn(ILLISIBLES), essai::NomDuCas{});

TEST_F(DossierTemporaire, EcrireCreeLeDossierEtRemplaceLeFichierEntier) {
    const std::string chemin = dossier + "/config/fenvoral/reglages.txt";
    std::string erreur;
    // Neither "config" nor "fenvoral" exists yet, so the first write has to create both levels.
    // The second finds them there and must succeed over an existing file.
    ASSERT_TRUE(EcritReglages(chemin, Reglages(true, 0, 5, 5, false), erreur)) << erreur;
    ASSERT_TRUE(EcritReglages(chemin, Reglages(false, 2, 1, 9, true), erreur)) << erreur;
    // Comparing the full text shows that nothing of the first version is left behind.
    EXPECT_EQ(Lis(chemin), TexteReglages(Reglages(false, 2, 1, 9, true)));
    std::FILE* rapport = std::tmpfile();
    EXPECT_EQ(ChargeReglages(chemin, rapport), Reglages(false, 2, 1, 9, true));
    std::fclose(rapport);
    // Nothing is left beside it: the scratch file became the file.
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(fs::path(chemin).parent_path())) noms.push_back(e.path().filename());
    EXPECT_EQ(noms, std::vector<std::string>{"reglages.txt"});
}

TEST_F(DossierTemporaire, UnDossierInterditEstSignaleUneFoisEtLAncienFichierReste) {
    // A read-only folder stops anyone but root; beneath a plain file nobody can write.
    const bool root = geteuid() == 0;
    // The two places fail in different ways. For root, the parent of the settings path is a plain
    // file, which no permission can get round; for anyone else it is a folder where no file can be
    // created.
    const std::string lieu = root ? dossier + "/fichier" : dossier + "/lecture_seule";
    if (root) {
        std::ofstream(lieu) << "un fichier, pas un dossier\n";
    } else {
        fs::create_directory(lieu);
        std::ofstream(lieu + "/reglages.txt") << "volume_musique = 4\n";
        // Reading and entering the folder stay allowed, so the old file can still be reached; only
        // creating, renaming and removing entries is blocked.
        fs::permissions(lieu, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string chemin = lieu + "/reglages.txt";
    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* rapport = open_memstream(&texte, &taille);
    SauvegardeReglages sauvegarde(chemin, rapport);
    sauvegarde.Sauve(Reglages(true, 0, 1, 1, false));
    // Fails just as the first save did, but must add nothing to the report.
    sauvegarde.Sauve(Reglages(false, 0, 2, 2, false));
    std::fclose(rapport);
    const std::string ecrit = texte;
    std::free(texte);
    EXPECT_TRUE(sauvegarde.EchecSignale());
    const std::string message = "les réglages ne peuvent pas être enregistrés";
    ASSERT_NE(ecrit.find(message), std::string::npos) << ecrit;
    // Searches again from one character after the first match, so any second copy of the message
    // would be found.
    EXPECT_EQ(ecrit.find(message, ecrit.find(message) + 1), std::string::npos) << "reported twice: " << ecrit;
    if (!root) {
        // Opened again for two reasons: the old file is read just below, and TearDown gives back
        // rights on the top folder only, so it could not empty this one.
        fs::permissions(lieu, fs::perms::owner_all);
        EXPECT_EQ(Lis(chemin), "volume_musique = 4\n");
    }
}

TEST(DossierConfig, SuitXdgConfigHomePuisHome) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the setenv calls below may invalidate what getenv returned.
    // After them the pointer xdg serves only to tell whether the variable was set at the start.
    const std::string xdgAvant = xdg ? xdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/ailleurs/config", 1);
    EXPECT_EQ(DossierConfiguration(), "/ailleurs/config/fenvoral");
    // A relative XDG_CONFIG_HOME is not to be used.
    setenv("XDG_CONFIG_HOME", "relatif", 1);
    setenv("HOME", "/home/joueuse", 1);
    // The relative value is passed over as if the variable were not set, giving the same folder as
    // the unset case below.
    EXPECT_EQ(DossierConfiguration(), "/home/joueuse/.config/fenvoral");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DossierConfiguration(), "/home/joueuse/.config/fenvoral");
    // The environment belongs to the whole process, so both variables are put back for the tests
    // that follow. XDG_CONFIG_HOME stays unset if it was unset before.
    setenv("HOME", home.c_str(), 1);
    if (xdg) setenv("XDG_CONFIG_HOME", xdgAvant.c_str(), 1);
}

TEST(ReglagesJoueur, ChaquePasDeVolumeDonneUnGainPlusFort) {
    EXPECT_EQ(GainDuVolume(0), 0.0);
    EXPECT_EQ(GainDuVolume(tessil::kVolumeSteps), 1.0);
    // Step 5 gives a quarter, which pins the curve between its two ends; the ends and the rising
    // order alone would accept many others.
    EXPECT_NEAR(GainDuVolume(5), 0.25, 1e-12);
    // Starts at 1 so that v - 1 stays within the steps. The comparison is strict: two neighbouring
    // steps with the same gain would fail.
    for (int v = 1; v <= tessil::kVolumeSteps; ++v) EXPECT_GT(GainDuVolume(v), GainDuVolume(v - 1));
}

}  // namespace
