// The settings file: what is written reads back the same; broken lines are
// reported with their number and skipped while the good ones are kept; a
// folder that cannot be written is reported once and nothing is lost; the
// configuration folder follows the XDG rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "game/dossier_config.h"
#include "game/reglages.h"
#include "game/reglages_joueur.h"
#include "po/catalogues.h"

namespace {

namespace fs = std::filesystem;
using tessil::PlayerSettings;

PlayerSettings Reglages(bool plein, int facteur, int musique, int effets, bool muet) {
    PlayerSettings r;
    r.fullScreen = plein;
    r.windowScale = facteur;
    r.musicVolume = musique;
    r.effectsVolume = effets;
    r.muted = muet;
    return r;
}

class DossierTemporaire : public testing::Test {
protected:
    void SetUp() override {
        char modele[] = "/tmp/fenvoral-reglages-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override {
        fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dossier);
    }
    std::string Lis(const std::string& chemin) {
        std::ifstream f(chemin);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string dossier;
};

PlayerSettings SansReperes() {
    PlayerSettings r;
    r.soldierMarkers = false;
    return r;
}

TEST(Reglages, CeQuiEstEcritSeRelitPareil) {
    for (const PlayerSettings& r : {PlayerSettings(), Reglages(true, 3, 0, 10, true), Reglages(false, 0, 7, 2, false),
                                    Reglages(false, tessil::kMaxWindowScale, 10, 0, true), SansReperes()}) {
        const LectureReglages lecture = LisTexteReglages(TexteReglages(r));
        EXPECT_TRUE(lecture.erreurs.empty());
        EXPECT_EQ(lecture.reglages, r);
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
    ASSERT_EQ(lecture.erreurs.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i)
        EXPECT_EQ(lecture.erreurs[i].rfind(attendues[i], 0), 0u) << lecture.erreurs[i];
}

// A file written before the markers were a setting keeps them on; the line
// takes oui or non only.
TEST(Reglages, LesReperesDesDerniersSoldatsSontActifsSaufNonExpres) {
    EXPECT_TRUE(LisTexteReglages("muet = oui\n").reglages.soldierMarkers);
    EXPECT_FALSE(LisTexteReglages("reperes_soldats = non\n").reglages.soldierMarkers);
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
    EXPECT_NE(TexteReglages(r).find("\nlangue = auto\n"), std::string::npos) << TexteReglages(r);
    r.language = tessil::LanguageChoice::English;
    EXPECT_NE(TexteReglages(r).find("\nlangue = en\n"), std::string::npos) << TexteReglages(r);
}

TEST(Reglages, LesMessagesSontDansLaLangueParlee) {
    ParleLangue(tessil::Language::English);
    const LectureReglages lecture = LisTexteReglages("facteur = 40\nmuet oui\ncouleur = rouge\nmuet = 3\n");
    const std::string texte = TexteReglages(PlayerSettings());
    ParleLangue(tessil::Language::French);
    const std::vector<std::string> attendues = {"line 1: facteur takes auto or a number from 1 to 16",
                                                "line 2: \"name = value\" expected", "line 3: unknown setting: couleur",
                                                "line 4: muet takes oui or non"};
    EXPECT_EQ(lecture.erreurs, attendues);
    // The names and values of the file stay French: it is one format.
    EXPECT_EQ(texte.rfind("# Fenvoral's settings", 0), 0u) << texte;
    EXPECT_NE(texte.find("\nplein_ecran = non\n"), std::string::npos) << texte;
}

TEST_F(DossierTemporaire, SansFichierLesValeursParDefautSansUnMot) {
    std::FILE* rapport = std::tmpfile();
    EXPECT_EQ(ChargeReglages(dossier + "/absent/reglages.txt", rapport), PlayerSettings());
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
    std::fclose(rapport);
    EXPECT_NE(std::string(texte).find(chemin + ", ligne 2 : volume_musique attend"), std::string::npos) << texte;
    std::free(texte);
}

TEST_F(DossierTemporaire, EcrireCreeLeDossierEtRemplaceLeFichierEntier) {
    const std::string chemin = dossier + "/config/fenvoral/reglages.txt";
    std::string erreur;
    ASSERT_TRUE(EcritReglages(chemin, Reglages(true, 0, 5, 5, false), erreur)) << erreur;
    ASSERT_TRUE(EcritReglages(chemin, Reglages(false, 2, 1, 9, true), erreur)) << erreur;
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
    const std::string lieu = root ? dossier + "/fichier" : dossier + "/lecture_seule";
    if (root) {
        std::ofstream(lieu) << "un fichier, pas un dossier\n";
    } else {
        fs::create_directory(lieu);
        std::ofstream(lieu + "/reglages.txt") << "volume_musique = 4\n";
        fs::permissions(lieu, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string chemin = lieu + "/reglages.txt";
    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* rapport = open_memstream(&texte, &taille);
    SauvegardeReglages sauvegarde(chemin, rapport);
    sauvegarde.Sauve(Reglages(true, 0, 1, 1, false));
    sauvegarde.Sauve(Reglages(false, 0, 2, 2, false));
    std::fclose(rapport);
    const std::string ecrit = texte;
    std::free(texte);
    EXPECT_TRUE(sauvegarde.EchecSignale());
    const std::string message = "les réglages ne peuvent pas être enregistrés";
    ASSERT_NE(ecrit.find(message), std::string::npos) << ecrit;
    EXPECT_EQ(ecrit.find(message, ecrit.find(message) + 1), std::string::npos) << "reported twice: " << ecrit;
    if (!root) {
        fs::permissions(lieu, fs::perms::owner_all);
        EXPECT_EQ(Lis(chemin), "volume_musique = 4\n");
    }
}

TEST(DossierConfig, SuitXdgConfigHomePuisHome) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string xdgAvant = xdg ? xdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/ailleurs/config", 1);
    EXPECT_EQ(DossierConfiguration(), "/ailleurs/config/fenvoral");
    // A relative XDG_CONFIG_HOME is not to be used.
    setenv("XDG_CONFIG_HOME", "relatif", 1);
    setenv("HOME", "/home/joueuse", 1);
    EXPECT_EQ(DossierConfiguration(), "/home/joueuse/.config/fenvoral");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DossierConfiguration(), "/home/joueuse/.config/fenvoral");
    setenv("HOME", home.c_str(), 1);
    if (xdg) setenv("XDG_CONFIG_HOME", xdgAvant.c_str(), 1);
}

TEST(ReglagesJoueur, ChaquePasDeVolumeDonneUnGainPlusFort) {
    EXPECT_EQ(GainDuVolume(0), 0.0);
    EXPECT_EQ(GainDuVolume(tessil::kVolumeSteps), 1.0);
    EXPECT_NEAR(GainDuVolume(5), 0.25, 1e-12);
    for (int v = 1; v <= tessil::kVolumeSteps; ++v) EXPECT_GT(GainDuVolume(v), GainDuVolume(v - 1));
}

}  // namespace
