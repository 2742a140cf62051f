// The keys-and-doors layer of a frame, drawn after the background and before
// the level's graphics layer, so that the wall tiles hide a door sliding into
// the wall above it. Keys first, then doors; nothing is tested against the
// window.
#include "game/clefs_portes.h"

#include "engine/image.h"
#include "engine/render_state.h"
#include "game/etat_jeu.h"
#include "game/ressources.h"

namespace {

// Frame `couleur` of the picture, its top-left corner at the level point.
void Dessine(tessil::Image& image, int couleur, int x, int y) {
    image.setFrame(couleur);
    image.x = x - jeu.camera.x;
    image.y = y - jeu.camera.y;
    image.draw();
}

// Where a list's drawing starts. When nothing reaches the screen a draw only
// selects the frame, places the picture and binds it, and each one replaces
// what the one before chose: the last one drawn leaves the picture as the
// whole list does, so the list starts there.
template <typename Present>
int Debut(int nombre, Present present) {
    if (!tessil::drawsNothing()) return 0;
    for (int i = nombre - 1; i > 0; --i)
        if (present(i)) return i;
    return 0;
}

}  // namespace

void AfficheClefs() {
    const int nombre = NombreClefs();
    for (int i = Debut(nombre, [](int k) { return jeu.clefs[k].presente > 0; }); i < nombre; ++i) {
        const Clef& c = jeu.clefs[i];
        if (c.presente > 0) Dessine(*ressources.imgClef, c.couleur, c.x, c.y);
    }
}

void AffichePortes() {
    const int nombre = NombrePortes();
    for (int i = Debut(nombre, [](int k) { return jeu.portes[k].etat > 0; }); i < nombre; ++i) {
        const Porte& p = jeu.portes[i];
        if (p.etat > 0) Dessine(*ressources.imgPorte, p.couleur, p.x, p.y);
    }
}

void AfficheClefsPortes() {
    AfficheClefs();
    AffichePortes();
}
