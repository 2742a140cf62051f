// The keys-and-doors layer of a frame, drawn after the background and before
// the level's graphics layer, so that the wall tiles hide a door sliding into
// the wall above it. Keys first, then doors; nothing is tested against the
// window.
#include "engine/image.h"
#include "engine/render_state.h"
#include "game/clefs_portes.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"
#include "game/sans_sortie.h"

namespace {

// Frame `couleur` of the picture, its top-left corner at the level point.
void Dessine(tessil::Image& image, int couleur, int x, int y) {
    image.setFrame(couleur);
    image.x = x - jeu.camera.x;
    image.y = y - jeu.camera.y;
    image.draw();
}

}  // namespace

void AfficheClefs() {
    const int nombre = NombreClefs();
    for (int i = DebutDesDessins(nombre, [](int k) { return jeu.clefs[k].presente > 0; }); i < nombre; ++i) {
        const Clef& c = jeu.clefs[i];
        if (c.presente > 0) Dessine(*ressources.imgClef, c.couleur, c.x, c.y);
    }
}

void AffichePortes() {
    const int nombre = NombrePortes();
    for (int i = DebutDesDessins(nombre, [](int k) { return jeu.portes[k].etat > 0; }); i < nombre; ++i) {
        const Porte& p = jeu.portes[i];
        if (p.etat > 0) Dessine(*ressources.imgPorte, p.couleur, p.x, p.y);
    }
}

void AfficheClefsPortes() {
    AfficheClefs();
    AffichePortes();
}
