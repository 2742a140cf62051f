// Where the head-up display puts its digits, colons and key icons, read back
// from the quads the recording GL table saw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gl_context.h"
#include "engine/glrecorder/gl_recorder.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "images_essai.h"
#include "screens/hud.h"
#include "tests/cas_nommes.h"

namespace {

namespace rec = tessil::glrecorder;

// A drawn quad: its top-left corner on the screen and its source's top-left texel.
struct Quad {
    unsigned texture;
    double x, y, u, v;
};

// The recorder's vertex log is read four at a time, and the first vertex of each group is taken as
// the quad's top-left corner. The bound i + 3 < size leaves out an incomplete last group and also
// holds for an empty log.
std::vector<Quad> Quads() {
    std::vector<Quad> quads;
    const auto& sommets = rec::model().vertices;
    for (std::size_t i = 0; i + 3 < sommets.size(); i += 4)
        quads.push_back({sommets[i].texture, sommets[i].x, sommets[i].y, sommets[i].u, sommets[i].v});
    return quads;
}

class Hud : public ::testing::Test {
protected:
    // The fixture keeps the pictures in images, and ressources gets plain pointers to them.
    // Growing the vector moves the unique_ptrs but not the pictures, so pointers handed out
    // earlier stay valid. The sizes fix the frame counts: 180 / 18 gives ten digits, 150 / 30 five
    // key icons and 320 / 64 five gauge frames.
    void SetUp() override {
        const std::string dossier = essai::DossierTemporaire();
        auto charge = [&](const char* nom, int l, int h) {
            const std::string chemin = dossier + "/" + nom;
            essai::EcritPng(chemin, l, h, 0xFF808080u);
            images.emplace_back(std::make_unique<tessil::Image>(chemin.c_str()));
            return images.back().get();
        };
        ressources.imgChiffres = charge("chiffres.png", 180, 18);
        ressources.imgChiffres->frameWidth = ressources.imgChiffres->frameHeight = 18;
        ressources.imgDeuxPoints = charge("2points.png", 10, 18);
        ressources.imgClefHud = charge("clef_hud.png", 150, 30);
        ressources.imgClefHud->frameWidth = ressources.imgClefHud->frameHeight = 30;
        ressources.imgHud = charge("hud.png", 64, 544);
        ressources.imgHud->x = 896;
        ressources.imgVie = charge("vie.png", 320, 544);
        ressources.imgVie->frameWidth = 64;
        ressources.imgVie->frameHeight = 544;
        ressources.imgVie->x = 896;
        ressources.imgVie->y = 10;
        rec::install();
        rec::setViewport(960, 544);
        tessil::screenWidth = 960;
        tessil::screenHeight = 544;
        // The log is emptied last, so that a test reads only the quads of its own calls.
        rec::clearLog();
    }

    // The quads of one picture, as (x, y, frame) with frames counted along a row.
    std::vector<std::array<int, 3>> Traces(const tessil::Image* image, int largeurCadre) {
        // The texture name tells one picture's quads from the others'. The source column is cut to
        // an int and then divided by the frame width: with 18-pixel digits, u = 126 gives frame 7.
        std::vector<std::array<int, 3>> dessins;
        for (const Quad& q : Quads())
            if (q.texture == image->textureName)
                dessins.push_back({static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.u) / largeurCadre});
        return dessins;
    }

    std::vector<std::unique_ptr<tessil::Image>> images;
};

using Dessins = std::vector<std::array<int, 3>>;

// Digits are 18 wide and centred on x = 928, the middle of the panel's 896 to 960. A lone digit
// starts at 919; a pair starts at 910 and 928. A count of zero still draws its 0.
TEST_F(Hud, LesCompteursCentrentUnChiffreSeulEtMontrentDeuxChiffresCoteACote) {
    jeu.ennemisRestants[0] = 7;
    jeu.ennemisRestants[1] = 12;
    jeu.ennemisRestants[2] = 0;
    AffichePanneau();
    EXPECT_EQ(Traces(ressources.imgChiffres, 18), (Dessins{{919, 78, 7}, {910, 136, 1}, {928, 136, 2}, {919, 192, 0}}));
}

// 13 shows as a lone 3 in the centred place, unlike the 12 of the second counter, which gets both
// digits. The state is global and SetUp does not reset it, so all three counters are set here.
TEST_F(Hud, LeTroisiemeTypeNeMontreQueSesUnites) {
    jeu.ennemisRestants[0] = 0;
    jeu.ennemisRestants[1] = 0;
    jeu.ennemisRestants[2] = 13;
    AffichePanneau();
    EXPECT_EQ(Traces(ressources.imgChiffres, 18), (Dessins{{919, 78, 0}, {919, 136, 0}, {919, 192, 3}}));
}

// Frame 0 is the icon of a colour not held; a held colour c shows frame c + 1, so colours 1 and 3
// give frames 2 and 4. Holding two keys draws the same single icon as holding one.
TEST_F(Hud, LesIconesDeClefMontrentLaCouleurTantQuUneClefEnEstTenue) {
    const int tenues[4] = {0, 2, 0, 1};
    for (int c = 0; c < 4; ++c) jeu.clefsTenues[c] = tenues[c];
    AffichePanneau();
    EXPECT_EQ(Traces(ressources.imgClefHud, 30), (Dessins{{915, 215, 0}, {915, 235, 2}, {915, 255, 0}, {915, 275, 4}}));
}

TEST_F(Hud, LaJaugeDeVieMontreLeCadreDeLaTailleDeLaBoule) {
    for (int niveau : {0, 4}) {
        // Without this, the second pass would also find the gauge drawn by the first. Levels 0 and
        // 4 are the two ends of the five-frame sheet.
        rec::clearLog();
        jeu.boule.niveau = niveau;
        AffichePanneau();
        EXPECT_EQ(Traces(ressources.imgVie, 64), (Dessins{{896, 10, niveau}})) << "niveau " << niveau;
    }
}

struct CasHorloge {
    const char* nom;
    int heures, minutes, secondes;
    Dessins chiffres;
};

using essai::operator<<;

class Horloge : public Hud, public ::testing::WithParamInterface<CasHorloge> {};

// The hour, minute and second fields are centred on x = 28, 82 and 136, 54 apart. A lone digit
// starts 9 to the left of its centre, a pair 18 to the left. The colons stay at 46 and 100
// whatever the digits.
TEST_P(Horloge, DessineChaqueChampSansZeroEnTete) {
    const CasHorloge& cas = GetParam();
    jeu.heures = cas.heures;
    jeu.minutes = cas.minutes;
    jeu.secondes = cas.secondes;
    AfficheChrono(0, 0);
    EXPECT_EQ(Traces(ressources.imgChiffres, 18), cas.chiffres);
    EXPECT_EQ(Traces(ressources.imgDeuxPoints, 10), (Dessins{{46, 10, 0}, {100, 10, 0}}));
}

// Hours show only their last two digits: 112 draws 12, and 100 draws a single centred 0, since the
// tens digit is then zero too.
INSTANTIATE_TEST_SUITE_P(
    Cas, Horloge,
    ::testing::Values(
        CasHorloge{"chrono_1_05_30", 1, 5, 30, {{19, 10, 1}, {73, 10, 5}, {118, 10, 3}, {136, 10, 0}}},
        CasHorloge{"chrono_100_00_09", 100, 0, 9, {{19, 10, 0}, {73, 10, 0}, {127, 10, 9}}},
        CasHorloge{"chrono_112_59_00", 112, 59, 0, {{10, 10, 1}, {28, 10, 2}, {64, 10, 5}, {82, 10, 9}, {127, 10, 0}}}),
    essai::NomDuCas{});

// Each place is the one at origin (0, 0) plus (400, 395): the lone hour digit goes from (19, 10)
// to (419, 405).
TEST_F(Hud, LHorlogeDeLImageDeFinEstDecaleeDeSonOrigine) {
    jeu.heures = 0;
    jeu.minutes = 12;
    jeu.secondes = 34;
    AfficheChrono(400, 395);
    EXPECT_EQ(Traces(ressources.imgChiffres, 18),
              (Dessins{{419, 405, 0}, {464, 405, 1}, {482, 405, 2}, {518, 405, 3}, {536, 405, 4}}));
}

// The coordinate read-out must draw exactly what drawGlyph draws for each digit
// at 8-pixel steps, whatever the glyphs' own advance widths.
std::vector<rec::Vertex> GlyphesAttendus(std::initializer_list<std::pair<int, char>> glyphes, int y) {
    // The reference glyphs go through the same log as the code under test. The result is a copy,
    // so the caller can clear the log afterwards, and must do so before recording anything to
    // compare with it.
    rec::clearLog();
    for (auto [x, c] : glyphes) tessil::defaultFont.drawGlyph(x, y, c);
    return rec::model().vertices;
}

struct CasCoordonnee {
    int colonne;
    std::initializer_list<std::pair<int, char>> glyphes;
};

TEST_F(Hud, LesCoordonneesAvancentDUnPasFixeParGlyphe) {
    const CasCoordonnee cas[] = {{105, {{60, '1'}, {68, '0'}, {76, '5'}}},
                                 {7, {{60, '7'}}},
                                 {40, {{60, '4'}, {68, '0'}}}};
    for (const CasCoordonnee& c : cas) {
        const auto attendus = GlyphesAttendus(c.glyphes, 40);
        rec::clearLog();
        AfficheNombre(60, 40, c.colonne);
        const auto& vus = rec::model().vertices;
        // The sizes must match before the loop, which indexes both lists with the same i.
        ASSERT_EQ(vus.size(), attendus.size()) << "column " << c.colonne;
        for (std::size_t i = 0; i < vus.size(); ++i) {
            EXPECT_EQ(vus[i].x, attendus[i].x) << "column " << c.colonne << " vertex " << i;
            EXPECT_EQ(vus[i].u, attendus[i].u) << "column " << c.colonne << " vertex " << i;
        }
    }
}

TEST_F(Hud, LesCoordonneesMontrentLaCaseDeLaBouleSeulementQuandEllesSontAllumees) {
    jeu.afficheHorloge = false;
    jeu.afficheCoordonnees = false;
    AfficheInfos();
    EXPECT_TRUE(rec::model().vertices.empty());

    jeu.afficheCoordonnees = true;
    // The ball is 31.9 pixels into column 105, at x = 3391.9, so dividing by 32 must cut down to
    // 105 and not round to 106. Its row is exactly 7.
    jeu.boule.position = Vecteur(105 * 32 + 31.9, 7 * 32);
    AfficheInfos();
    // This has to be a copy: the two GlyphesAttendus calls below clear the log it comes from.
    const auto tout = rec::model().vertices;
    const auto colonne = GlyphesAttendus({{60, '1'}, {68, '0'}, {76, '5'}}, 40);
    const auto rangee = GlyphesAttendus({{60, '7'}}, 50);
    int trouves = 0;
    // Each read-out is looked for as an unbroken run of vertices anywhere in the log, so other
    // drawing around it does not matter. The break counts a read-out once at most, so a total of 2
    // means that both were found.
    for (const auto* attendus : {&colonne, &rangee})
        for (std::size_t i = 0; i + attendus->size() <= tout.size(); ++i) {
            bool pareil = true;
            for (std::size_t k = 0; k < attendus->size() && pareil; ++k)
                pareil = tout[i + k].x == (*attendus)[k].x && tout[i + k].y == (*attendus)[k].y &&
                         tout[i + k].u == (*attendus)[k].u;
            if (pareil) {
                ++trouves;
                break;
            }
        }
    EXPECT_EQ(trouves, 2);
}

// Sprites of one sheet share a glBegin; a frame that ends with the panel must
// still close it before the frame is finished, and the next frame must start
// from a clean state, or the clock of that frame is lost.
TEST_F(Hud, UneTrameQuiFinitParLePanneauNeLaisseAucunDessinOuvert) {
    AffichePanneau();
    tessil::finishFrame();
    EXPECT_FALSE(rec::model().insideBegin);
    tessil::beginFrame();
    jeu.heures = 12;
    AfficheChrono(0, 0);
    tessil::finishFrame();
    EXPECT_EQ(rec::model().errors, 0);
    EXPECT_FALSE(Traces(ressources.imgChiffres, 18).empty());
}

}  // namespace
