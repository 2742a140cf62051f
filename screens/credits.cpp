// The credits overlay's loop (see credits.h; its state is jeu.credits). It
// loads one picture per drawn pass, so opening it costs one file load per
// frame instead of a pause, and each picture fades in as it arrives. The
// pictures go into ressources.portraits, each replacing the one an earlier
// opening loaded (an enemy killed since is shown in colour now): this loop
// allocates by design.
#include "screens/credits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/language.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/donnees.h"
#include "game/ennemis.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/jeu.h"
#include "game/noms.h"
#include "game/ressources.h"
#include "game/touches.h"

namespace {

constexpr int VOILE_PLEIN = 128;
// Per pass: the veil takes 64 passes to reach 128, and 16 to go from 128 back to 0.
constexpr int PAS_VOILE_OUVRE = 2;
constexpr int PAS_VOILE_FERME = -8;
constexpr double FREINAGE_DEFILEMENT = 6;
constexpr int PAS_OPACITE_APPARAIT = 8;
// A full portrait is gone in 8 passes (255, 223, ... 31, 0), halfway through the veil's 16, so the
// pictures leave before the veil does.
constexpr int PAS_OPACITE_DISPARAIT = 32;
constexpr int OPACITE_PLEINE = 255;

const char DOSSIER_PORTRAITS[] = "data/gfx/avy/";
const char EXTENSION_PORTRAIT[] = ".gif";

// Grey weights of red, green and blue; they add up to 255, so white comes out 254.
constexpr unsigned POIDS_ROUGE = 76, POIDS_VERT = 150, POIDS_BLEU = 29;

// Resets the counters but leaves the old pointers in ressources.portraits: ChargePortraitSuivant
// frees each one as it replaces it, and clearing them here would leak the pictures.
void OuvreCredits() {
    std::fill(std::begin(jeu.credits.opacites), std::end(jeu.credits.opacites), 0);
    jeu.credits.nbCharges = 0;
    jeu.credits.voile = 0;
    jeu.credits.pasVoile = PAS_VOILE_OUVRE;
    jeu.credits.defilement = 0;
    jeu.credits.defilementCible = 0;
    jeu.credits.colonnes = tessil::screenWidth / TAILLE_CELLULE_CREDITS;
    jeu.credits.lignes = tessil::screenHeight / TAILLE_CELLULE_CREDITS;
    jeu.credits.premierePasse = true;
}

// Keys and glides of one pass; false when the overlay has faded out.
bool AvanceCredits() {
    tessil::keyboard.update();
    if (tessil::keyboard.isPressed(TOUCHE_ESPACE, false)) jeu.credits.pasVoile = PAS_VOILE_FERME;
    if (tessil::keyboard.isPressed(TOUCHE_HAUT, false)) {
        const double cible = jeu.credits.defilementCible - TAILLE_CELLULE_CREDITS;
        jeu.credits.defilementCible = cible > 0 ? cible : 0;
    }
    if (tessil::keyboard.isPressed(TOUCHE_BAS, false)) {
        // The furthest target shows the last row at the bottom. With 100 enemies, 8 columns and 6
        // visible rows, 100 / 8 + 1 = 13 rows, so the scroll stops 7 cells down, on rows 7 to 12.
        const double borne = ((jeu.nbEnnemis / jeu.credits.colonnes) + 1 - jeu.credits.lignes) * TAILLE_CELLULE_CREDITS;
        const double cible = jeu.credits.defilementCible + TAILLE_CELLULE_CREDITS;
        jeu.credits.defilementCible = borne > cible ? cible : borne;
    }
    // Each pass covers a sixth of what remains: 60 pixels away moves 10, then about 8.3, so the
    // glide slows as it nears the target.
    jeu.credits.defilement += (jeu.credits.defilementCible - jeu.credits.defilement) / FREINAGE_DEFILEMENT;
    jeu.credits.voile += jeu.credits.pasVoile;
    if (jeu.credits.voile >= VOILE_PLEIN) jeu.credits.pasVoile = 0;
    // Closing ends the loop before anything is drawn with a veil at or below zero; a negative one
    // would wrap to a high opacity in DessineCredits's cast.
    return !(jeu.credits.pasVoile < 0 && jeu.credits.voile <= 0);
}

void DessinePortraits() {
    const int decalage = static_cast<int>(jeu.credits.defilement);
    const int premiere = decalage / TAILLE_CELLULE_CREDITS;
    // Two rows more than the window holds whole: a scroll between cells cuts the top row, and a
    // height that is not a multiple of the cell leaves a strip at the bottom.
    for (int r = premiere; r <= premiere + jeu.credits.lignes + 1; ++r) {
        for (int c = 0; c < jeu.credits.colonnes; ++c) {
            const int i = r * jeu.credits.colonnes + c;
            if (i >= jeu.nbEnnemis) break;
            // Past nbCharges the table may still hold pictures of an earlier opening, with
            // outdated colours, so they stay hidden until reloaded.
            tessil::Image* portrait = i < jeu.credits.nbCharges ? ressources.portraits[i] : nullptr;
            if (!portrait) continue;
            portrait->color = tessil::Color(255, 255, 255, static_cast<unsigned char>(jeu.credits.opacites[i] & 0xFF));
            const int w = static_cast<int>(portrait->width);
            const int h = static_cast<int>(portrait->height);
            portrait->draw(c * TAILLE_CELLULE_CREDITS + (TAILLE_CELLULE_CREDITS - w) / 2,
                           r * TAILLE_CELLULE_CREDITS + (TAILLE_CELLULE_CREDITS - h) / 2 - decalage);
        }
    }
}

// Needs nbCharges < nbEnnemis, which DessineCredits checks. The slot is nulled right after the
// delete, so a name without a usable path leaves an empty cell and no dangling pointer.
void ChargePortraitSuivant() {
    const int i = jeu.credits.nbCharges;
    char chemin[TAILLE_CHEMIN_PORTRAIT];
    const char* nom = jeu.ennemis[i].nom;
    delete ressources.portraits[i];
    ressources.portraits[i] = nullptr;
    if (CheminPortrait(chemin, nom)) {
        tessil::Image* portrait = new tessil::Image(CheminDonnee(chemin).c_str(), 0, 0, 0);
        ressources.portraits[i] = portrait;
        if (jeu.ennemis[i].etat != ENNEMI_MORT) GriseImage(*portrait);
    } else {
        // The cell stays empty, and the player goes on; this line says why.
        std::fprintf(stderr,
                     tessil::tr(
                         "fenvoral : pas de portrait pour « %s » : le chemin %s%s%s dépasserait %d caractères\n"),
                     nom, DOSSIER_PORTRAITS, nom, EXTENSION_PORTRAIT, TAILLE_CHEMIN_PORTRAIT - 1);
    }
    // Counted even when no picture was loaded; otherwise the same name would be retried and
    // reported at each drawn pass, and the enemies after it would never load.
    jeu.credits.nbCharges += 1;
}

void DessineCredits() {
    tessil::beginFrame();
    AfficheJeu();
    tessil::fillRect(0, 0, tessil::screenWidth, tessil::screenHeight,
                     tessil::Color(0, 64, 128, static_cast<unsigned char>(jeu.credits.voile)));
    DessinePortraits();
    tessil::finishFrame();
    // Loaded after the frame is finished, so the picture first shows in a later pass, once
    // FondPortraits has raised its opacity from 0 to at least 8.
    if (jeu.credits.nbCharges < jeu.nbEnnemis) ChargePortraitSuivant();
}

// Runs on skipped frames too, so fades keep their pace when drawing falls behind. Both branches
// clamp, which keeps the opacity within 0 to 255 for the alpha cast in DessinePortraits.
void FondPortraits() {
    for (int i = 0; i < jeu.credits.nbCharges; ++i) {
        std::int32_t& opacite = jeu.credits.opacites[i];
        if (jeu.credits.pasVoile < 0)
            opacite = opacite - PAS_OPACITE_DISPARAIT > 0 ? opacite - PAS_OPACITE_DISPARAIT : 0;
        else
            opacite = opacite + PAS_OPACITE_APPARAIT < OPACITE_PLEINE ? opacite + PAS_OPACITE_APPARAIT : OPACITE_PLEINE;
    }
}

}  // namespace

bool CheminPortrait(char* chemin, const char* nom) {
    // Each sizeof counts the terminating zero, hence the two - 1. A 10-letter name gives 13 + 10 +
    // 4 = 27 characters and needs 28 bytes, which is why a length equal to the buffer's size is
    // refused.
    const std::size_t longueur = sizeof DOSSIER_PORTRAITS - 1 + std::strlen(nom) + sizeof EXTENSION_PORTRAIT - 1;
    chemin[0] = '\0';
    if (longueur >= TAILLE_CHEMIN_PORTRAIT) return false;
    CopieBornee(chemin, DOSSIER_PORTRAITS, TAILLE_CHEMIN_PORTRAIT);
    AjouteBornee(chemin, nom, TAILLE_CHEMIN_PORTRAIT);
    AjouteBornee(chemin, EXTENSION_PORTRAIT, TAILLE_CHEMIN_PORTRAIT);
    return true;
}

// Changes the image in place and keeps its alpha, so transparent parts stay transparent. The
// colour is lost, which is why an enemy killed later needs its file loaded again.
void GriseImage(tessil::Image& image) {
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            const tessil::Color c = image.getPixel(x, y);
            const auto v = static_cast<unsigned char>(
                (POIDS_ROUGE * c.red() + POIDS_VERT * c.green() + POIDS_BLEU * c.blue()) >> 8);
            image.setPixel(x, y, tessil::Color(v, v, v, static_cast<unsigned char>(c.alpha())));
        }
    }
}

void AfficheCredits() {
    const Boucle avant = jeu.boucle;
    jeu.boucle = Boucle::Credits;
    OuvreCredits();
    while (!tessil::quitRequested) {
        if (!AvanceCredits()) break;
        if (!tessil::frameSkipped) DessineCredits();
        FondPortraits();
        tessil::endFrame(IMAGES_PAR_SECONDE, jeu.credits.premierePasse ? 0 : RETARD_MAXIMAL, 0);
        jeu.credits.premierePasse = false;
    }
    // Reached both by the fade-out and by a quit request, so the caller gets its own loop marker
    // back either way.
    jeu.boucle = avant;
}
