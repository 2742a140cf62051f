// The head-up display (see hud.h). Digits are frames of imgChiffres, drawn at
// their own size from their top-left corner; the coordinate read-out uses the
// default font's glyphs in the current colour, which play keeps opaque black.
#include "screens/hud.h"

#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/cases.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"

namespace {

// The clock's layout, relative to its origin.
constexpr int CHRONO_DECALAGE_Y = 10;
// Each two-digit slot is 36 wide (two digits of 18) and each colon gets 18: 10 + 36 = 46, 46 + 18
// = 64, 64 + 36 = 100, 100 + 18 = 118.
constexpr int CHRONO_HEURES = 10;
constexpr int CHRONO_PREMIERS_DEUX_POINTS = 46;
constexpr int CHRONO_MINUTES = 64;
constexpr int CHRONO_DEUXIEMES_DEUX_POINTS = 100;
constexpr int CHRONO_SECONDES = 118;

// The coordinate read-out.
constexpr int COORD_TEXTE_X = 5;
constexpr int COORD_NOMBRE_X = 60;
constexpr int COORD_X_Y = 40;
constexpr int COORD_Y_Y = 50;
constexpr int PAS_GLYPHE = 8;

// The digit is the frame number, so it must be 0 to 9. One picture serves all digits, which is why
// frame and position are set before each draw.
void AfficheChiffre(int x, int y, int chiffre) {
    tessil::Image& chiffres = *ressources.imgChiffres;
    chiffres.setFrame(chiffre);
    chiffres.x = x;
    chiffres.y = y;
    chiffres.draw();
}

void AfficheDeuxPoints(int x, int y) {
    tessil::Image& deuxPoints = *ressources.imgDeuxPoints;
    deuxPoints.x = x;
    deuxPoints.y = y;
    deuxPoints.draw();
}

void AfficheGlyphe(int x, int y, int chiffre) {
    tessil::defaultFont.drawGlyph(x, y, static_cast<unsigned char>('0' + chiffre));
}

}  // namespace

// Shows the last two digits of a value that must not be negative: 37 fills both halves, 5 is drawn
// alone 9 pixels in, and 100 shows a single 0.
void AfficheCompteur(int gauche, int y, int valeur) {
    const int dizaines = (valeur % 100) / 10;
    const int unites = valeur % 10;
    if (dizaines > 0) {
        AfficheChiffre(gauche, y, dizaines);
        AfficheChiffre(gauche + LARGEUR_CHIFFRE, y, unites);
    } else {
        AfficheChiffre(gauche + LARGEUR_CHIFFRE / 2, y, unites);
    }
}

// The parts go through AfficheCompteur, so they carry no leading zero: five seconds show as a lone
// 5 in the middle of their slot.
void AfficheChrono(int x, int y) {
    const int hauteur = y + CHRONO_DECALAGE_Y;
    AfficheCompteur(x + CHRONO_HEURES, hauteur, jeu.heures);
    AfficheDeuxPoints(x + CHRONO_PREMIERS_DEUX_POINTS, hauteur);
    AfficheCompteur(x + CHRONO_MINUTES, hauteur, jeu.minutes);
    AfficheDeuxPoints(x + CHRONO_DEUXIEMES_DEUX_POINTS, hauteur);
    AfficheCompteur(x + CHRONO_SECONDES, hauteur, jeu.secondes);
}

// The number is aligned left, and a zero in the tens is kept only behind a hundreds digit: 205
// gives 2, 0, 5, while 1042 loses its thousands and gives 4, 2. A negative n would not yield digit
// glyphs.
void AfficheNombre(int x, int y, int n) {
    const int centaines = (n % 1000) / 100;
    const int dizaines = (n % 100) / 10;
    const int unites = n % 10;
    if (centaines > 0) {
        AfficheGlyphe(x, y, centaines);
        AfficheGlyphe(x + PAS_GLYPHE, y, dizaines);
        AfficheGlyphe(x + 2 * PAS_GLYPHE, y, unites);
    } else if (dizaines > 0) {
        AfficheGlyphe(x, y, dizaines);
        AfficheGlyphe(x + PAS_GLYPHE, y, unites);
    } else {
        AfficheGlyphe(x, y, unites);
    }
}

void AfficheInfos() {
    if (jeu.afficheHorloge) AfficheChrono(0, 0);
    if (jeu.afficheCoordonnees) {
        // The position is cut to whole pixels before the integer division, so the read-out gives
        // the tile's index and not a pixel position.
        const int colonne = static_cast<int>(jeu.boule.position.x) / TAILLE_CASE;
        const int rangee = static_cast<int>(jeu.boule.position.y) / TAILLE_CASE;
        tessil::defaultFont.drawText(COORD_TEXTE_X, COORD_X_Y, "pos_x :");
        AfficheNombre(COORD_NOMBRE_X, COORD_X_Y, colonne);
        tessil::defaultFont.drawText(COORD_TEXTE_X, COORD_Y_Y, "pos_y :");
        AfficheNombre(COORD_NOMBRE_X, COORD_Y_Y, rangee);
    }
}

void AffichePanneau() {
    // The background goes first, because the gauge, counters and keys are painted over it.
    ressources.imgHud->draw();

    tessil::Image& vie = *ressources.imgVie;
    vie.setFrame(jeu.boule.niveau);
    vie.draw();

    AfficheCompteur(HUD_ENNEMIS_GAUCHE, HUD_ENNEMIS1_Y, jeu.ennemisRestants[0]);
    AfficheCompteur(HUD_ENNEMIS_GAUCHE, HUD_ENNEMIS2_Y, jeu.ennemisRestants[1]);
    // This slot holds one digit and bypasses AfficheCompteur, so the remainder keeps the frame
    // number within 0 to 9.
    AfficheChiffre(HUD_ENNEMIS3_X, HUD_ENNEMIS3_Y, jeu.ennemisRestants[2] % 10);

    tessil::Image& clefHud = *ressources.imgClefHud;
    for (int couleur = 0; couleur < NB_COULEURS; ++couleur) {
        // Frame 0 is the empty place; a held colour uses its index plus one, however many keys of
        // it are held. The one picture is moved down 20 pixels per colour.
        clefHud.setFrame(jeu.clefsTenues[couleur] > 0 ? couleur + 1 : 0);
        clefHud.x = HUD_CLEFS_X;
        clefHud.y = HUD_CLEFS_Y + HUD_CLEFS_ECART * couleur;
        clefHud.draw();
    }
}
