// The simulator's command line, run as other tools run it: refused
// arguments and layers with exit code 2 and a message, the dump's format and
// field order, exact doubles, --set, --codes reaching the game, pictures,
// the credits opened once by a held Space, and a replayed key script giving
// the same dumps twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <png.h>
#include <sys/wait.h>

#include "donnees_essai.h"

namespace {

struct Resultat {
    int code;
    std::string sortie;
    std::string erreurs;
    std::vector<std::string> lignes;
};

std::string Fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = PrepareDossierDonnees() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
}

std::string Lis(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the simulator in the data folder; arguments are passed to the shell
// as written (the tests quote nothing that needs it).
Resultat Lance(const std::string& arguments) {
    const std::string dossier = PrepareDossierDonnees();
    const std::string erreurs = dossier + "/erreurs.txt";
    const std::string commande = "cd '" + dossier + "' && '" FENVORAL_SIM "' " + arguments + " 2>'" + erreurs + "'";
    Resultat r{};
    FILE* f = popen(commande.c_str(), "r");
    if (f == nullptr) return r;
    char tampon[65536];
    std::size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) r.sortie.append(tampon, n);
    const int etat = pclose(f);
    r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    r.erreurs = Lis(erreurs);
    std::istringstream lignes(r.sortie);
    for (std::string l; std::getline(lignes, l);) r.lignes.push_back(l);
    return r;
}

// The value that follows "\"nom\":" in a dump line, up to the next ',' or '}'.
std::string Valeur(const std::string& ligne, const std::string& nom) {
    const std::string cle = "\"" + nom + "\":";
    const std::size_t debut = ligne.find(cle);
    if (debut == std::string::npos) return "<absent>";
    const std::size_t v = debut + cle.size();
    return ligne.substr(v, ligne.find_first_of(",}", v) - v);
}

struct CasRefus {
    const char* arguments;
    const char* message;  // part of what standard error must say
};

void PrintTo(const CasRefus& cas, std::ostream* os) { *os << cas.arguments; }

class RefusTest : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusTest, UnMauvaisArgumentEstRefuseAvecUnMessageEtLeCodeDeux) {
    const CasRefus& cas = GetParam();
    const Resultat r = Lance(cas.arguments);
    EXPECT_EQ(r.code, 2) << r.erreurs;
    EXPECT_NE(r.erreurs.find(cas.message), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusTest,
    ::testing::Values(
        CasRefus{"--frames abc", "--frames"}, CasRefus{"--frames", "--frames needs a value"},
        CasRefus{"--frames -3", "--frames"}, CasRefus{"--vite", "unknown argument '--vite'"},
        CasRefus{"--title=oui", "--title takes no value"}, CasRefus{"--dump every:0", "every:K"},
        CasRefus{"--dump 1,x,3", "'x' is not a pass number"}, CasRefus{"--dump", "needs a value"},
        CasRefus{"--shot 5", "PASS:FILE.png"}, CasRefus{"--shot x:a.png", "PASS:FILE.png"},
        CasRefus{"--shot 5:", "PASS:FILE.png"}, CasRefus{"--set heures", "PATH=VALUE"},
        CasRefus{"--lang de", "--lang takes fr or en, not 'de'"}, CasRefus{"--lang", "--lang needs a value"},
        CasRefus{"--set inconnu=1", "no field named 'inconnu'"}, CasRefus{"--set boule.niveau=5", "out of 0..4"},
        CasRefus{"--set boule.position=1", "expected 2 comma-separated values"},
        CasRefus{"--set boule.vitesse=1,nan", "not a finite number"},
        CasRefus{"--set boule.rien=1", "no member 'rien'"}, CasRefus{"--set heures=12x", "not a 32-bit integer"},
        CasRefus{"--set camera=-1,0", "out of 0.."}, CasRefus{"--set boucle=jeu", "cannot be set"},
        CasRefus{"--set 'ennemis[70].etat=0'", "index 70 out of 0..69"}, CasRefus{"--set 'ennemis[3]x=0'", "bad path"},
        CasRefus{"--keys /nonexistent/touches.txt", "/nonexistent/touches.txt: cannot open"},
        CasRefus{"--codes /nonexistent/codes.bin", "/nonexistent/codes.bin: cannot open"},
        // A folder would read as an empty script, and as a layer of 0 bytes.
        CasRefus{"--keys .", "--keys .: is a folder, not a file"},
        CasRefus{"--codes .", "--codes .: is a folder, not a file"},
        CasRefus{"--decor .", "--decor .: is a folder, not a file"},
        // A device would be read without end.
        CasRefus{"--keys /dev/zero", "--keys /dev/zero: is not a plain file"},
        // A picture of a pass that never runs would be written by nobody.
        CasRefus{"--frames 5 --shot 5:a.png", "--shot 5:a.png: pass 5 is not run, --frames 5 runs passes 0..4"},
        CasRefus{"--shot 9:a.png --frames 3", "pass 9 is not run"},
        CasRefus{"--shot 0:a.png --frames 0", "--frames 0 runs passes none"},
        CasRefus{"--shot 1:a.png", "--frames 1 runs passes 0..0"}));

TEST(ScriptTest, UneLigneFausseDuScriptEstNommee) {
    const struct {
        const char* contenu;
        const char* message;
    } cas[] = {
        {"# comment\n0 down right\n3 press left\n", ":3: event 'press'"},
        {"0 down gauche\n", ":1: key 'gauche'"},
        {"0 down 256\n", ":1: key '256'"},
        {"x down left\n", ":1: 'x' is not a pass number"},
        {"0 down\n", ":1: expected 'PASS EVENT KEY'"},
        {"0 down left extra\n", ":1: expected 'PASS EVENT KEY'"},
    };
    for (const auto& c : cas) {
        const std::string script = Fichier("script_faux.txt", c.contenu);
        const Resultat r = Lance("--keys " + script);
        EXPECT_EQ(r.code, 2) << c.contenu;
        EXPECT_NE(r.erreurs.find(script + c.message), std::string::npos) << r.erreurs;
    }
}

TEST(CouchesTest, UneCoucheDeLaMauvaiseTailleEstRefuseeAvecSonNom) {
    for (const std::size_t octets : {std::size_t{100}, std::size_t{345599}, std::size_t{345601}, std::size_t{400000}}) {
        const std::string fichier = Fichier("couche.bin", std::string(octets, '\0'));
        for (const std::string& option : {std::string("--codes"), std::string("--decor")}) {
            const Resultat r = Lance(option + " " + fichier);
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.erreurs.find(option + " " + fichier + ": " + std::to_string(octets) +
                                     " bytes, expected 345600 (540 x 160 cells of 4 bytes)"),
                      std::string::npos)
                << r.erreurs;
        }
    }
}

TEST(CouchesTest, UneCoucheAvecPlusDEnnemisQueDeNomsEstRefusee) {
    // data/noms.txt names 4 enemies of type 3 (the level checker holds the
    // shipped level to it). Enemies standing still, one cell apart, with the
    // ball's checkpoint and the type 1 enemy of the other tests.
    for (const int nombre : {4, 5}) {
        std::string octets(86400 * 4, '\0');
        octets[4 * (150 * 540 + 530)] = 7;
        for (int k = 0; k < nombre; ++k) octets[4 * (10 * 540 + 10 + 2 * k)] = 9;
        const std::string codes = Fichier("type3.bin", octets);
        const Resultat r = Lance("--codes " + codes + " --frames 1 --dump all");
        if (nombre == 4) {
            EXPECT_EQ(r.code, 0) << r.erreurs;
            EXPECT_EQ(r.lignes.size(), 1u);
        } else {
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.erreurs.find("--codes " + codes + ": the names list gives 4 names of type 3 for 5 enemies"),
                      std::string::npos)
                << r.erreurs;
            EXPECT_TRUE(r.sortie.empty());
        }
    }
}

// A logic layer of plain floor with a pit where the centre of a ball leaving
// the first checkpoint at 3 pixels a frame is at its first roll step (12
// pixels on): the ball dies there, so the layer is the one read. An enemy
// stands idle in the far corner: a level without one ends at once.
std::string CouchesAvecTrou() {
    std::string octets(86400 * 4, '\0');
    octets[4 * (150 * 540 + 530)] = 7;
    const int cellule = (2882 + 23) / 32 * 540 + (1536 + 12 + 23) / 32;
    octets[4 * cellule] = 24;
    return Fichier("trou.bin", octets);
}

TEST(CouchesTest, LesCouchesDonneesRemplacentLeNiveau) {
    const Resultat r = Lance("--codes " + CouchesAvecTrou() + " --set boule.vitesse=3,0 --frames 5 --dump 2,3");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 2u);
    EXPECT_EQ(Valeur(r.lignes[0], "compteMort"), "0");
    EXPECT_EQ(Valeur(r.lignes[1], "compteMort"), "127");  // the roll step of pass 3 found the pit
    EXPECT_EQ(Valeur(r.lignes[1], "amorti"), "0.9");
}

TEST(DumpTest, LesSonsSontCeuxDeLaPasse) {
    // Growth ground all around the first checkpoint: a ball rolling at 3
    // pixels a frame rubs at its roll steps, every fourth pass from pass 3.
    std::string octets(86400 * 4, '\0');
    octets[4 * (150 * 540 + 530)] = 7;
    for (int r = 85; r <= 95; ++r)
        for (int c = 44; c <= 60; ++c) octets[4 * (r * 540 + c)] = 2;
    const std::string codes = Fichier("croissance.bin", octets);
    const Resultat r = Lance("--codes " + codes + " --set boule.vitesse=3,0 --frames 8 --dump 1,2,3,7");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 4u);
    EXPECT_EQ(Valeur(r.lignes[0], "sons"), "[]");
    EXPECT_EQ(Valeur(r.lignes[1], "sons"), "[]");
    EXPECT_EQ(Valeur(r.lignes[2], "sons"), "[\"sonFrot\"]");
    EXPECT_EQ(Valeur(r.lignes[3], "sons"), "[\"sonFrot\"]");
}

TEST(DumpTest, UneLigneParPasseDansLOrdreDesChamps) {
    const Resultat r = Lance("--frames 4 --dump all");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 4u);
    const std::string& l = r.lignes[0];
    EXPECT_EQ(l.rfind("{\"pass\":0,\"boucle\":\"jeu\",\"boule\":{\"position\":{\"x\":1536,\"y\":2882},"
                      "\"vitesse\":{\"x\":0,\"y\":0},\"taille\":{\"x\":46,\"y\":46},\"deplacement\":{\"x\":0,\"y\":0},"
                      "\"niveau\":0,\"amorti\":1,\"compteurCroissance\":0,\"retrecissement\":0,\"protection\":0,"
                      "\"phase\":0,\"distance\":0},\"camera\":{\"x\":980,\"y\":2608},\"trames\":1,\"secondes\":0,"
                      "\"minutes\":0,\"heures\":0,\"afficheHorloge\":false,\"afficheCoordonnees\":false,"
                      "\"compteMort\":0,\"fondu\":247,\"pasFondu\":-8",
                      0),
              0u)
        << l;
    // The sounds come last; the title's music hand-over is heard before pass 0.
    EXPECT_NE(l.find(",\"sons\":[\"fluxIntro\",\"fluxIntro\",\"fluxIntro\",\"fluxMusique\",\"fluxMusique\"]}"),
              std::string::npos)
        << l;
    EXPECT_NE(r.lignes[3].find("\"pass\":3,"), std::string::npos);
    EXPECT_NE(r.lignes[3].find(",\"sons\":[]}"), std::string::npos);
}

TEST(DumpTest, ChaquePasseChoisieEtPasDAutre) {
    const struct {
        const char* liste;
        std::vector<std::string> passes;
    } cas[] = {
        {"every:3", {"0", "3", "6", "9"}},
        {"9,2,2,5,40", {"2", "5", "9"}},
    };
    for (const auto& c : cas) {
        const Resultat r = Lance(std::string("--frames 10 --dump ") + c.liste);
        ASSERT_EQ(r.code, 0) << r.erreurs;
        std::vector<std::string> passes;
        for (const std::string& l : r.lignes) passes.push_back(Valeur(l, "pass"));
        EXPECT_EQ(passes, c.passes) << c.liste;
    }
    EXPECT_TRUE(Lance("--frames 10").sortie.empty());
    EXPECT_TRUE(Lance("--frames 0 --dump all").sortie.empty());
}

TEST(DumpTest, LesReelsSontEcritsExactement) {
    const Resultat r = Lance("--set boule.vitesse=0.1,0 --set boule.position=1536,2882 --frames 2 --dump 0,1");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 2u);
    // Friction is 1 after a reset: two moves of 0.1, printed in the shortest
    // form that reads back as the same double.
    double x = 1536;
    x += 0.1;
    EXPECT_EQ(Valeur(r.lignes[0], "x"), "1536.1");
    x += 0.1;
    EXPECT_EQ(Valeur(r.lignes[1], "x"), "1536.1999999999998");
    EXPECT_EQ(std::strtod(Valeur(r.lignes[1], "x").c_str(), nullptr), x);
}

TEST(DumpTest, LesLignesSontDuJsonValide) {
    const Resultat r = Lance("--frames 3 --dump all");
    ASSERT_EQ(r.code, 0);
    const std::string dump = Fichier("dump.jsonl", r.sortie);
    const std::string verification =
        "/usr/bin/python3 -c 'import json,sys\n"
        "n=0\n"
        "for l in open(sys.argv[1]):\n"
        "  d=json.loads(l); n+=1\n"
        "  assert list(d)[:3]==[\"pass\",\"boucle\",\"boule\"] and list(d)[-1]==\"sons\"\n"
        "sys.exit(0 if n==3 else 1)' " +
        dump;
    EXPECT_EQ(std::system(verification.c_str()), 0);
}

TEST(ReglageTest, LesChampsSontReglesApresLeDemarrage) {
    const Resultat r = Lance(
        "--set heures=99 --set camera=0,0 --set boule.niveau=2 --set boule.position=600,300 --set fondu=0 "
        "--frames 1 --dump 0");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 1u);
    const std::string& l = r.lignes[0];
    EXPECT_EQ(Valeur(l, "heures"), "99");
    EXPECT_EQ(Valeur(l, "niveau"), "2");
    EXPECT_NE(l.find("\"taille\":{\"x\":58,\"y\":58}"), std::string::npos) << l;
    EXPECT_NE(l.find("\"position\":{\"x\":600,\"y\":300}"), std::string::npos) << l;
    EXPECT_NE(l.find("\"camera\":{\"x\":44,\"y\":26}"), std::string::npos) << l;
    EXPECT_EQ(Valeur(l, "fondu"), "0");
}

TEST(ReglageTest, LesChampsDesTablesSeReglentParIndice) {
    const Resultat r = Lance(
        "--set 'clefsTenues[2]=1' --set 'ennemis[3].etat=0' --set 'portes[0].y=100' "
        "--frames 1 --dump 0");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 1u);
    const std::string& l = r.lignes[0];
    EXPECT_NE(l.find("\"clefsTenues\":[0,0,1,0]"), std::string::npos) << l;
    EXPECT_NE(l.find("\"portes\":[{\"couleur\":"), std::string::npos) << l;
    EXPECT_EQ(Valeur(l.substr(l.find("\"portes\":")), "y"), "100");
    // The fourth enemy's record is the fourth '{' after "ennemis".
    std::size_t p = l.find("\"ennemis\":[");
    for (int i = 0; i < 4 && p != std::string::npos; ++i) p = l.find('{', p + 1);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(Valeur(l.substr(p), "etat"), "0");
}

TEST(ScriptTest, UnScriptRejoueDonneLesMemesDumps) {
    const std::string script = Fichier("cercles.txt",
                                       "# a few turns, a restart and the switches\n"
                                       "0 down right\n40 up right\n40 down down\n80 up down\n80 down left\n"
                                       "120 up left\n120 down up\n150 down t\n151 repeat t\n160 up t\n"
                                       "170 down r\n171 up r\n180 down c\n180 down 68\n");
    const std::string arguments = "--keys " + script + " --frames 200 --dump every:7";
    const Resultat a = Lance(arguments);
    const Resultat b = Lance(arguments);
    ASSERT_EQ(a.code, 0) << a.erreurs;
    EXPECT_EQ(a.lignes.size(), 29u);
    EXPECT_EQ(a.sortie, b.sortie);
    EXPECT_EQ(Valeur(a.lignes[154 / 7], "afficheHorloge"), "true");
    EXPECT_EQ(Valeur(a.lignes.back(), "afficheCoordonnees"), "true");
}

TEST(ScriptTest, EspaceTenueOuvreLesCreditsUneSeuleFois) {
    const std::string script = Fichier("espace.txt", "0 down space\n5 up space\n10 down space\n");
    const Resultat r = Lance("--keys " + script + " --frames 60 --dump all");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    ASSERT_EQ(r.lignes.size(), 60u);
    EXPECT_EQ(Valeur(r.lignes[0], "boucle"), "\"credits\"");
    // Space, pressed again at pass 10, closes it; still held, it opens nothing.
    int ouvertures = 0;
    std::string avant = "\"jeu\"";
    for (const std::string& l : r.lignes) {
        const std::string boucle = Valeur(l, "boucle");
        if (boucle == "\"credits\"" && avant != "\"credits\"") ++ouvertures;
        avant = boucle;
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(Valeur(r.lignes.back(), "boucle"), "\"jeu\"");
}

TEST(ErreurTest, UneImageManquanteFinitParLeMessageDErreurEtLeCodeUn) {
    const std::string vide = PrepareDossierDonnees() + "/vide";
    std::filesystem::create_directories(vide);
    const std::string commande = "cd '" + vide + "' && '" FENVORAL_SIM "' --frames 3 --dump all 2>erreurs.txt";
    const int etat = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 1);
    const std::string erreurs = Lis(vide + "/erreurs.txt");
    EXPECT_NE(erreurs.find(
                  "Une erreur 'load error' est survenue.\nDescription: Image data/gfx/tileset.png could not be "
                  "loaded.\nLe jeu ne peut pas continuer"),
              std::string::npos)
        << erreurs;
}

// What goes on with a line on standard error naming the file, instead of the
// error box: a sound that cannot be loaded, a portrait whose path is too long.
TEST(ErreurTest, UnSonManquantSeTaitAvecUneLigneQuiLeNomme) {
    const std::string sansSons = PrepareDossierDonnees() + "/sans_sons";
    std::filesystem::remove_all(sansSons);
    std::filesystem::create_directories(sansSons + "/data/sfx");
    std::filesystem::copy(PrepareDossierDonnees() + "/data/gfx", sansSons + "/data/gfx",
                          std::filesystem::copy_options::recursive);
    const std::string commande =
        "cd '" + sansSons + "' && '" FENVORAL_SIM "' --frames 3 --dump 2 >/dev/null 2>erreurs.txt";
    const int etat = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    const std::string erreurs = Lis(sansSons + "/erreurs.txt");
    for (const char* son : {"pan", "clic", "frot", "mort", "plop", "ressort", "porte", "musique", "intro", "fin"})
        EXPECT_NE(erreurs.find("fsound: data/sfx/" + std::string(son) + ".mp3 cannot be read"), std::string::npos)
            << erreurs;
}

TEST(ErreurTest, UnPortraitAuCheminTropLongEstSauteAvecUneLigne) {
    const std::string nom(300, 'a');
    const std::string script = Fichier("credits.txt", "0 down space\n2 up space\n");
    const Resultat r = Lance("--set 'ennemis[0].nom=" + nom + "' --keys " + script + " --frames 5 --dump 4");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("fenvoral : pas de portrait pour « " + nom + " » : le chemin data/gfx/avy/" + nom +
                             ".gif dépasserait 259 caractères\n"),
              std::string::npos)
        << r.erreurs;
    // Only that one, and the overlay goes on loading one portrait a pass.
    EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    EXPECT_EQ(Valeur(r.lignes.back(), "nbCharges"), "5");  // one a pass, 0 to 4
}

TEST(ImageTest, LaPhotoDUnePasseEstUnPngDeLaFenetre) {
    const std::string png = PrepareDossierDonnees() + "/passe3.png";
    std::remove(png.c_str());
    const Resultat r = Lance("--frames 5 --shot 3:" + png);
    ASSERT_EQ(r.code, 0) << r.erreurs;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, png.c_str()), 0) << png;
    EXPECT_EQ(image.width, 960u);
    EXPECT_EQ(image.height, 544u);
    png_image_free(&image);
}

TEST(ImageTest, UnePhotoQuiNePeutEtreEcriteEchoueSansArreterLeJeu) {
    const Resultat r = Lance("--frames 3 --shot 1:/nonexistent/dossier/p.png --dump 2");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("/nonexistent/dossier/p.png"), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.lignes.size(), 1u);
}

}  // namespace
