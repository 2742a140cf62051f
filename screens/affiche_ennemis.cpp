// The enemies' drawing pass: the ball's shadow first, then every enemy in
// table order (a dead one on its blood pool) with its name over its head, then
// the ball, so that the ball always rolls over the enemies and their labels.
// Every enemy is drawn every frame wherever it is; what falls outside the
// window is clipped. The only state it changes is the blood animation.
#include "engine/frame_timer.h"
#include "engine/gl_context.h"
#include "engine/keyboard.h"
#include "engine/tessil.h"
#include "engine/window.h"
#include "game/boule.h"
#include "game/ennemis.h"
#include "game/etapes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "game/sans_sortie.h"

namespace {

constexpr int MILIEU_SPRITE = 30;     // the sprite's middle column
constexpr int HAUTEUR_ETIQUETTE = 5;  // the label's line starts this far above the sprite

void AfficheEnnemi(int i) {
    Ennemi& ennemi = jeu.ennemis[i];
    const int sx = ennemi.x - jeu.camera.x;
    const int sy = ennemi.y - jeu.camera.y;
    if (ennemi.etat == ENNEMI_MORT) {
        AnimeSang(i);
        tessil::Image& sang = *ressources.imgSang;
        sang.setFrame(ennemi.imageSang);
        sang.draw(sx, sy);
    }
    tessil::Image& sprite = *ressources.imgEnnemi[ennemi.type - 1];
    sprite.setFrame(ennemi.rangee + ennemi.image);
    sprite.draw(sx, sy);

    const int largeur = LargeurEtiquette(ennemi.nom);
    tessil::defaultFont.drawText(sx + MILIEU_SPRITE - largeur / 2, sy - HAUTEUR_ETIQUETTE, ennemi.nom);
}

}  // namespace

void AfficheEnnemis() {
    AfficheOmbre();
    for (int i = 0; i < jeu.nbEnnemis; ++i) AfficheEnnemi(i);
    AfficheBoule();
}
