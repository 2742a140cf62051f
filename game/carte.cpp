// Drawing of the scrolling grids: the visible cells of a VirtualMap, one
// frame of one Image per cell, from the first cell the scroll offset shows.
// A frame need not divide the window, so the pass always reaches one row and
// one column further than the window needs.
#include "game/carte.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/render_state.h"
#include "engine/window.h"
#include "game/apparences.h"
#include "game/etat_jeu.h"
#include "game/niveau.h"
#include "game/ressources.h"
#include "game/sans_sortie.h"

AfficheurMap::AfficheurMap(tessil::Image& image, const VirtualMap& map)
    : map_(map), image_(image), decalageX_(0), decalageY_(0) {}

void AfficheurMap::positionne(int x, int y) {
    decalageX_ = x;
    decalageY_ = y;
}

void AfficheurMap::affiche() {
    const int fw = static_cast<int>(image_.frameWidth);
    const int fh = static_cast<int>(image_.frameHeight);
    if (fw <= 0 || fh <= 0) return;
    const int c0 = decalageX_ / fw;
    const int r0 = decalageY_ / fh;
    const int px = decalageX_ % fw;
    const int py = decalageY_ % fh;
    // Cells j = 0 .. W div fw and i = 0 .. H div fh cover the window when the
    // frame divides it; one more of each covers it at every offset otherwise.
    const int dernierI = tessil::screenHeight / fh + (tessil::screenHeight % fh != 0 ? 1 : 0);
    const int dernierJ = tessil::screenWidth / fw + (tessil::screenWidth % fw != 0 ? 1 : 0);
    // Row by row, cell k of the pass is row k / colonnes, column k % colonnes.
    const int colonnes = dernierJ + 1;
    const int cases = (dernierI + 1) * colonnes;
    const auto valeur = [&](int k) { return map_.valeur(c0 + k % colonnes, r0 + k / colonnes); };
    for (int k = DebutDesDessins(cases, [&](int k) { return valeur(k) >= 0; }); k < cases; ++k) {
        const std::int32_t v = valeur(k);
        if (v < 0) continue;
        image_.setFrame(v);
        image_.x = fw * (k % colonnes) - px;
        image_.y = fh * (k / colonnes) - py;
        image_.draw();
    }
}

void AfficheCarte() {
    // The layer is signed 32-bit; the grid reads it as the unsigned 32-bit
    // values it was drawn with and hands back the same signed number.
    const IntVirtualMap<std::uint32_t> map(reinterpret_cast<const std::uint32_t*>(couches.decor), LARGEUR_NIVEAU,
                                           HAUTEUR_NIVEAU);
    AfficheurMap afficheur(*ressources.imgTileset, map);
    afficheur.positionne(jeu.camera.x, jeu.camera.y);
    afficheur.affiche();
}

std::int32_t MapSols::valeur(std::int32_t colonne, std::int32_t rangee) const {
    const int c = std::clamp(colonne, 0, LARGEUR_NIVEAU - 1);
    const int r = std::clamp(rangee, 0, HAUTEUR_NIVEAU - 1);
    const bool passage = c > 0 && CodeCellule(c - 1, r) != CODE_MUR;
    return apparences::CadreDuSol(c, r, passage);
}

void AfficheFond() {
    const MapSols map;
    AfficheurMap afficheur(*ressources.imgFond, map);
    afficheur.positionne(jeu.camera.x, jeu.camera.y);
    afficheur.affiche();
}
