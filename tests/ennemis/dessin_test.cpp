// The keys-and-doors layer over the engine's GL recorder: keys lying in the
// level, then every door, each as the frame of its colour at its level
// position less the camera; taken keys are not drawn.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "ennemis_essai.h"
#include "game/clefs_portes.h"
#include "game/ressources.h"
#include "tests/jeu/dessin_essai.h"
#include "tests/jeu/png_essai.h"

namespace {

// Side of one key frame in the test picture. The expected sizes and picture offsets below are
// computed from it too.
constexpr int COTE_CLEF = 30;

class Dessin : public EnnemisEssai {
protected:
    // Each picture is a strip with one frame per colour, side by side, so frame c starts at c
    // times the frame width. ressources receives plain pointers while the fixture keeps ownership,
    // which makes them valid only as long as the running test.
    Dessin() {
        PrepareDessinEssai();
        clef = std::make_unique<tessil::Image>(EcrisPngEssai("clefs", NB_COULEURS * COTE_CLEF, COTE_CLEF).c_str());
        clef->frameWidth = clef->frameHeight = COTE_CLEF;
        porte = std::make_unique<tessil::Image>(
            EcrisPngEssai("portes", NB_COULEURS * LARGEUR_PORTE, HAUTEUR_PORTE).c_str());
        porte->frameWidth = LARGEUR_PORTE;
        porte->frameHeight = HAUTEUR_PORTE;
        ressources.imgClef = clef.get();
        ressources.imgPorte = porte.get();
    }
    std::unique_ptr<tessil::Image> clef, porte;
};

TEST_F(Dessin, LesClefsPresentesPuisToutesLesPortes) {
    // Worked example for the first key: Clef{2, 200, 300, 1} is colour 2 at y 200, x 300. Less the
    // camera (100, 50) it lands at (200, 150), and its frame starts at 2 * 30 = 60 in the picture.
    jeu.camera = Camera{100, 50};
    jeu.nbClefs = 3;
    jeu.clefs[0] = Clef{2, 200, 300, 1};
    jeu.clefs[1] = Clef{1, 200, 400, 0};  // taken
    // Lands at x = 60 - 100 = -40, and being 30 wide it ends left of the screen. It is still
    // expected among the quads, so the layer may not drop it.
    jeu.clefs[2] = Clef{3, 90, 60, 1};
    jeu.nbPortes = 2;
    jeu.portes[0] = Porte{1, 120, 500, PORTE_S_OUVRE, 0, 30, 1};
    jeu.portes[1] = Porte{0, 64, 48, PORTE_AU_REPOS, 1, 0, 0};  // open, hidden by the walls
    // Cleared after the set-up, so that the log holds only what AfficheClefsPortes draws.
    tessil::glrecorder::clearLog();
    AfficheClefsPortes();
    const std::vector<Quad> quads = QuadsDessines();
    // Two present keys and two doors. This must stop the test on a mismatch, because the loop
    // below indexes attendus by the number of quads.
    ASSERT_EQ(quads.size(), 4u);
    const struct {
        double x, y, largeur, hauteur, u;
    } attendus[] = {
        {300 - 100, 200 - 50, COTE_CLEF, COTE_CLEF, 2 * COTE_CLEF},
        {60 - 100, 90 - 50, COTE_CLEF, COTE_CLEF, 3 * COTE_CLEF},
        {500 - 100, 120 - 50, LARGEUR_PORTE, HAUTEUR_PORTE, 1 * LARGEUR_PORTE},
        {48 - 100, 64 - 50, LARGEUR_PORTE, HAUTEUR_PORTE, 0},
    };
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE("quad " + std::to_string(i));
        EXPECT_DOUBLE_EQ(quads[i].x, attendus[i].x);
        EXPECT_DOUBLE_EQ(quads[i].y, attendus[i].y);
        EXPECT_DOUBLE_EQ(quads[i].largeur, attendus[i].largeur);
        EXPECT_DOUBLE_EQ(quads[i].hauteur, attendus[i].hauteur);
        EXPECT_DOUBLE_EQ(quads[i].u, attendus[i].u);
        EXPECT_DOUBLE_EQ(quads[i].v, 0);
    }
}

// Without output the layer draws less; both pictures and the engine's records
// must come out of it as they do when every key and door is drawn.
struct CasSansSortie {
    const char* nom;
    std::vector<Clef> clefs;
    std::vector<Porte> portes;
};

TEST_F(Dessin, SansSortieLesImagesRestentCommeApresLeDessinComplet) {
    const Porte ouverte{0, 64, 48, PORTE_AU_REPOS, 1, 0, 0};
    const Porte cachee{2, 64, 900, 0, 0, 0, 0};
    // The cases vary where the taken key stands (between, last, everywhere) and how many doors
    // follow, since the state an image ends in can depend on which item was drawn last.
    const CasSansSortie cas[] = {
        {"a key taken between two", {{2, 200, 300, 1}, {1, 200, 400, 0}, {3, 90, 60, 1}}, {ouverte}},
        {"the last key taken", {{2, 200, 300, 1}, {3, 90, 60, 1}, {1, 200, 400, 0}}, {ouverte, cachee}},
        {"only the first key and door", {{2, 200, 300, 1}, {1, 200, 400, 0}}, {ouverte, cachee, cachee}},
        {"every key taken, no door drawn", {{2, 200, 300, 0}, {1, 200, 400, 0}}, {cachee}},
        {"nothing at all", {}, {}},
    };
    for (const CasSansSortie& c : cas) {
        SCOPED_TRACE(c.nom);
        // Draws one case with or without output and returns the state the two pictures end in. The
        // images are built anew in each pass, so nothing recorded by the first can reach the
        // second.
        auto passe = [&](bool sortie) {
            PrepareDessin(sortie);
            tessil::Image clefs(EcrisPngEssai("clefs_sans_sortie", NB_COULEURS * COTE_CLEF, COTE_CLEF).c_str());
            clefs.frameWidth = clefs.frameHeight = COTE_CLEF;
            tessil::Image portes(
                EcrisPngEssai("portes_sans_sortie", NB_COULEURS * LARGEUR_PORTE, HAUTEUR_PORTE).c_str());
            portes.frameWidth = LARGEUR_PORTE;
            portes.frameHeight = HAUTEUR_PORTE;
            ressources.imgClef = &clefs;
            ressources.imgPorte = &portes;
            jeu.camera = Camera{100, 50};
            jeu.nbClefs = static_cast<int>(c.clefs.size());
            // Only the first slots are overwritten. Later ones may still hold an earlier case, and
            // the counts set here keep them out.
            std::copy(c.clefs.begin(), c.clefs.end(), jeu.clefs);
            jeu.nbPortes = static_cast<int>(c.portes.size());
            std::copy(c.portes.begin(), c.portes.end(), jeu.portes);
            AfficheClefsPortes();
            const std::pair<EtatImage, EtatImage> etats{EtatDe(clefs), EtatDe(portes)};
            // The pictures of this pass are destroyed on return, so ressources must point at the
            // fixture's own again before that.
            ressources.imgClef = clef.get();
            ressources.imgPorte = porte.get();
            return etats;
        };
        // The full drawing serves as the reference, so no expected state is written out by hand.
        const auto complet = passe(true);
        const auto sansSortie = passe(false);
        EXPECT_EQ(sansSortie.first, complet.first) << "keys";
        EXPECT_EQ(sansSortie.second, complet.second) << "doors";
    }
    // The last pass ran PrepareDessin(false). The usual test set-up is run again so that this mode
    // is not left behind.
    PrepareDessinEssai();
}

}  // namespace
