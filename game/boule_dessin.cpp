// The ball's picture and its shadow: the 70-pixel frame centred on the
// smaller collision box, the shadow 6 pixels up and left, both shrunk about
// their centre while a death's shrink counter runs.
#include "engine/image.h"
#include "game/boule.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"

namespace {

constexpr double DECALAGE_OMBRE = 6;
constexpr double DEMI_PIXEL = 0.5;

// How far the 70-pixel frame reaches beyond a box side of `cote`.
int Marge(double cote) { return static_cast<int>(CADRE_BOULE - cote) / 2; }

void Dessine(tessil::Image* p, double decalage) {
    if (p == nullptr) return;
    const Boule& b = jeu.boule;
    p->x = b.position.x - decalage - jeu.camera.x + DEMI_PIXEL - Marge(b.taille.x);
    p->y = b.position.y - decalage - jeu.camera.y + DEMI_PIXEL - Marge(b.taille.y);
    if (b.retrecissement > 0) {
        const float s = static_cast<float>(b.retrecissement / 100.0);
        p->setScale(s, s);
        p->x += p->frameWidth * (1 - s) / 2;
        p->y += p->frameHeight * (1 - s) / 2;
    } else {
        p->setScale(1, 1);
    }
    p->draw();
}

}  // namespace

void AfficheOmbre() { Dessine(ressources.imgOmbre[jeu.boule.tailleDessinee], DECALAGE_OMBRE); }

void AfficheBoule() {
    const Boule& b = jeu.boule;
    tessil::Image* planche = ressources.imgBoule[b.tailleDessinee];
    if (planche != nullptr) planche->setFrame(b.cadres[b.tailleDessinee]);
    Dessine(planche, 0);
}
