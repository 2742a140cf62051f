// The title screen's loop (see titre.h; its state is jeu.titre). The pictures are loaded when the
// title starts and released when it ends; a picture that fails to load lets
// its LoadError through after the ones loaded before it are released.
#include "screens/titre.h"

#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/donnees.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/fichiers.h"
#include "game/jeu.h"
#include "game/ressources.h"
#include "game/touches.h"
#include "screens/rampes.h"
#include "sound/fsound.h"

namespace {


// The veil starts at 255 and loses 8 a pass, so it is gone on the 32nd pass: 31 steps leave 7, and
// the next gives -1, which AvanceTitre clamps to 0.
constexpr int PAS_LEVE_VOILE = -8;
constexpr int PAS_BAISSE_VOILE = 8;
constexpr int VOILE_NOIR = 255;
// Both FREINAGE values divide the distance still to go, so a larger one makes a slower movement.
constexpr double FREINAGE_ZOOM = 8;
constexpr double FREINAGE_TUTORIEL = 6;
// The glide slows as it nears its target, so a hidden tutorial within 2 pixels of the right edge
// counts as gone.
constexpr double MARGE_TUTORIEL = 2;

// The timeline, in passes.
constexpr int DEBUT_MENU = 40, FIN_MENU = 80;
constexpr int DEBUT_CREDITS = 60, FIN_CREDITS = 100;
constexpr float EXPOSANT_CREDITS = 0.4f;
constexpr int DEBUT_REFLETS = 60;
constexpr int PASSES_PAR_IMAGE = 6;  // blinking and glints change every 6 passes
constexpr int IMAGES_REFLET = 12;

constexpr int CREDITS_X = 146, CREDITS_Y = 436;
constexpr int MENU_X = 364, MENU_Y = 250;
constexpr int CADRES_NON_CHOISI = 2;  // the bottom row shows an item not selected
// `decalage` shifts a glint within the 12-image cycle; 0, 4 and 8 keep the three a third of a
// cycle apart.
struct PositionReflet {
    int decalage, x, y;
};
constexpr PositionReflet REFLETS[] = {{0, 28, 85}, {4, 424, 100}, {8, 830, 110}};
constexpr int TAILLE_REFLET = 32;

void DemarreTitre() {
    const double largeur = tessil::screenWidth;
    // The values go in by position and must follow the order of EtatTitre's members. The
    // tutorial's position and target both start at the right edge, so nothing glides at first.
    jeu.titre = EtatTitre{VOILE_NOIR, PAS_LEVE_VOILE, 0, 0.0, 0, false, largeur, largeur};
}

// One pass's update, before drawing; false when the veil has passed black
// and the title is over.
bool AvanceTitre() {
    tessil::keyboard.update();
    const double largeur = tessil::screenWidth;
    if (tessil::keyboard.isPressed(TOUCHE_ENTREE, false)) {
        // Choosing play just turns the veil round; the loop goes on until the veil has passed
        // black.
        if (jeu.titre.choix == 0) {
            jeu.titre.pasVoile = PAS_BAISSE_VOILE;
        } else {
            FSOUND_PlaySound(FSOUND_FREE, ressources.sonRessort);
            jeu.titre.tutorielVisible = !jeu.titre.tutorielVisible;
            jeu.titre.tutorielCible = jeu.titre.tutorielVisible ? 0.0 : largeur;
        }
    }
    // The choice is locked while the tutorial shows, so it stays on that item and the next Enter
    // closes the picture.
    if (!jeu.titre.tutorielVisible) {
        if (tessil::keyboard.isPressed(TOUCHE_HAUT, false) || tessil::keyboard.isPressed(TOUCHE_BAS, false)) {
            jeu.titre.choix = 1 - jeu.titre.choix;
            FSOUND_PlaySound(FSOUND_FREE, ressources.sonClic);
        }
    }
    // A sixth of the remaining way per pass: 600 pixels from the target becomes 500, then about
    // 417.
    jeu.titre.tutorielX += (jeu.titre.tutorielCible - jeu.titre.tutorielX) / FREINAGE_TUTORIEL;
    jeu.compteurTitre = (jeu.compteurTitre + 1) % MODULO_COMPTEUR_TITRE;
    jeu.titre.voile += jeu.titre.pasVoile;
    // Zeroing the step keeps the veil lifted until Enter on play sets it again. Without the clamp,
    // -1 would be drawn as alpha 255, a black flash.
    if (jeu.titre.voile < 0) {
        jeu.titre.voile = 0;
        jeu.titre.pasVoile = 0;
    } else if (jeu.titre.voile > VOILE_NOIR) {
        return false;
    }
    jeu.titre.instant += 1;
    // The zoom chases the veil's clearness, 1 with no veil and 0 at full black, so the scene grows
    // as the veil lifts and shrinks again as it falls.
    jeu.titre.zoom += ((1.0 - jeu.titre.voile / 255.0) - jeu.titre.zoom) / FREINAGE_ZOOM;
    return true;
}

// Borrowed references: the pictures belong to MenuTitre and must outlive this struct.
struct ImagesTitre {
    tessil::Image& titre;
    tessil::Image& credits;
    tessil::Image& menuTuto;
    tessil::Image& menuJouer;
    tessil::Image& tutoriel;
    tessil::Image& reflet;
};

void DessineTitre(const ImagesTitre& images) {
    const double largeur = tessil::screenWidth;
    const double hauteur = tessil::screenHeight;
    const int instant = jeu.titre.instant;
    const int clignote = (instant / PASSES_PAR_IMAGE) % 2;

    tessil::beginFrame();
    tessil::pushState(tessil::SaveMatrix);
    // Half of the space left over goes on either side, which keeps the scaled scene centred: at
    // zoom 0.5 it starts a quarter of the window in.
    tessil::translate(largeur * (1 - jeu.titre.zoom) / 2, hauteur * (1 - jeu.titre.zoom) / 2, 0);
    tessil::scale(jeu.titre.zoom, jeu.titre.zoom, 1);

    images.titre.draw();

    if (instant >= DEBUT_CREDITS) {
        // With the exponent 0.4, a quarter of the way (pass 70) already gives a scale of about
        // 0.57.
        const float s = RampePuissance(instant, DEBUT_CREDITS, FIN_CREDITS, EXPOSANT_CREDITS);
        images.credits.setFrame(instant < FIN_CREDITS ? 0 : clignote);
        images.credits.centerHotspot();
        images.credits.setScale(s, s);
        images.credits.draw(CREDITS_X, CREDITS_Y);
    }

    if (instant >= DEBUT_MENU) {
        const double a = Rampe(instant, DEBUT_MENU, FIN_MENU);
        // Frames count along the rows of a 2 x 2 sheet: the blink picks the column, the selection
        // the row. With choice 0, play uses frames 0 and 1 and the tutorial 2 and 3.
        images.menuJouer.setFrame(clignote + (jeu.titre.choix != 0 ? CADRES_NON_CHOISI : 0));
        images.menuTuto.setFrame(clignote + (jeu.titre.choix != 1 ? CADRES_NON_CHOISI : 0));
        const auto alpha = static_cast<unsigned char>(static_cast<int>(a * 255) & 0xFF);
        images.menuJouer.color = tessil::Color(255, 255, 255, alpha);
        images.menuTuto.color = tessil::Color(255, 255, 255, alpha);
        images.menuJouer.draw(MENU_X, MENU_Y);
        images.menuTuto.draw(MENU_X, MENU_Y + images.menuJouer.frameHeight);
    }

    if (instant >= DEBUT_REFLETS) {
        for (const PositionReflet& reflet : REFLETS) {
            // On pass 60 the three glints show images 10, 2 and 6.
            images.reflet.setFrame((instant / PASSES_PAR_IMAGE + reflet.decalage) % IMAGES_REFLET);
            images.reflet.draw(reflet.x, reflet.y);
        }
    }

    if (jeu.titre.tutorielVisible || jeu.titre.tutorielX < largeur - MARGE_TUTORIEL)
        images.tutoriel.draw(jeu.titre.tutorielX, 0);

    // The matrix is restored before the veil is drawn, so that the veil covers the whole window
    // whatever the zoom.
    tessil::popState();
    if (jeu.titre.voile != 0)
        tessil::fillRect(0, 0, largeur, hauteur, tessil::Color(0, 0, 0, static_cast<unsigned char>(jeu.titre.voile)));
    tessil::finishFrame();
}

void PasseALaMusiqueDuJeu() {
    FSOUND_Stream_Stop(ressources.fluxIntro);
    FSOUND_Stream_Play(FSOUND_FREE, ressources.fluxMusique);
    FSOUND_Stream_SetLoopCount(ressources.fluxMusique, -1);
}

}  // namespace

void MenuTitre() {
    jeu.boucle = Boucle::Titre;
    // Locals, so that they are released in the reverse order of loading,
    // also when a later one fails to load.
    tessil::Image imgTitre(CheminDonnee(fichiers::TITRE).c_str(), 0, 0, 0);
    tessil::Image imgCredits(CheminDonnee(fichiers::CREDITS).c_str(), 0, 0, 0);
    tessil::Image imgMenuTuto(CheminDonnee(fichiers::MENU_TUTO).c_str(), 0, 0, 0);
    tessil::Image imgMenuJouer(CheminDonnee(fichiers::MENU_JOUER).c_str(), 0, 0, 0);
    tessil::Image imgTutoriel(CheminDonnee(fichiers::TUTORIEL).c_str(), 0, 0, 0);
    tessil::Image imgReflet(CheminDonnee(fichiers::REFLET).c_str(), 0, 0, 0);

    DemarreTitre();
    FSOUND_Stream_Play(FSOUND_FREE, ressources.fluxIntro);
    FSOUND_Stream_SetLoopCount(ressources.fluxIntro, -1);

    // The cell sizes must be set before the first drawing: DessineTitre picks frames and places
    // the second menu item by them.
    imgCredits.frameWidth = imgCredits.width / 2;
    imgCredits.frameHeight = imgCredits.height;
    for (tessil::Image* menu : {&imgMenuTuto, &imgMenuJouer}) {
        menu->frameWidth = menu->width / 2;
        menu->frameHeight = menu->height / 2;
    }
    imgReflet.frameWidth = TAILLE_REFLET;
    imgReflet.frameHeight = TAILLE_REFLET;

    // The order must match ImagesTitre's members; they all have the same type, so a swap would
    // still compile.
    const ImagesTitre images{imgTitre, imgCredits, imgMenuTuto, imgMenuJouer, imgTutoriel, imgReflet};
    while (!tessil::quitRequested) {
        if (!AvanceTitre()) break;
        // A skipped frame loses its drawing but not its update, so the timeline keeps counting
        // passes.
        if (!tessil::frameSkipped) DessineTitre(images);
        tessil::endFrame(IMAGES_PAR_SECONDE, RETARD_MAXIMAL, 0);
    }
    // Reached on quitting too, not just when play was chosen.
    PasseALaMusiqueDuJeu();
}
