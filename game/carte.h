// Grids of pictures that scroll with the camera: the level's graphics layer
// drawn one tileset frame per cell (AfficheCarte) and, under it, the floor of
// each zone one frame of the floor picture per cell (AfficheFond). A
// VirtualMap answers the frame of each cell; an AfficheurMap draws the
// visible part of one through one Image.
#pragma once

#include <cstdint>

namespace tessil {
class Image;
}

class VirtualMap {
public:
    virtual std::int32_t valeur(std::int32_t colonne, std::int32_t rangee) const = 0;
    virtual ~VirtualMap() = default;
};

// A grid over an array it does not own; 0 outside its bounds.
template <typename T>
class IntVirtualMap : public VirtualMap {
public:
    IntVirtualMap(const T* cases, std::int32_t largeur, std::int32_t hauteur)
        : cases_(cases), largeur_(largeur), hauteur_(hauteur) {}

    std::int32_t valeur(std::int32_t colonne, std::int32_t rangee) const override {
        if (colonne < 0 || rangee < 0 || colonne >= largeur_ || rangee >= hauteur_) return 0;
        return static_cast<std::int32_t>(cases_[rangee * largeur_ + colonne]);
    }

private:
    const T* cases_;
    std::int32_t largeur_;
    std::int32_t hauteur_;
};

// Every cell is frame 0: a picture repeated over the whole window.
class MapCirculaire : public VirtualMap {
public:
    std::int32_t valeur(std::int32_t, std::int32_t) const override { return 0; }
};

// The floor under each cell: its zone's floor, a threshold where a way
// crosses into the next zone (game/apparences.h). Beyond the level's right
// and bottom edges, where the tiles show the outside, the last zone's floor.
class MapSols : public VirtualMap {
public:
    std::int32_t valeur(std::int32_t colonne, std::int32_t rangee) const override;
};

class AfficheurMap {
public:
    AfficheurMap(tessil::Image& image, const VirtualMap& map);
    void positionne(int x, int y);
    void affiche();

private:
    const VirtualMap& map_;
    tessil::Image& image_;
    std::int32_t decalageX_;
    std::int32_t decalageY_;
};

void AfficheCarte();
void AfficheFond();
