// fenvoral-apercu-niveau: draws the whole logic layer as a PNG, a few pixels
// per cell coloured by code, with the zone borders, the checkpoints and the
// enemies' patrols, for people to look at the level's layout. With --feu
// the floor is tinted where a soldier would shoot a smallest ball (orange)
// and where two or more would (red), as the checker counts the pressure,
// and each soldier's share of it is listed on standard output.
//
//   fenvoral-apercu-niveau CODES.bin OUT.png [PIXELS_PER_CELL] [--feu]
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <png.h>

#include "engine/system.h"
#include "game/reprises.h"
#include "game/tailles_boule.h"
#include "grille.h"
#include "pression.h"
#include "rondes.h"
#include "tuiles.h"

namespace {

// Three bytes in red, green, blue order, the layout of one pixel in the 8-bit RGB image written
// below.
struct Rgb {
    unsigned char r, g, b;
};

// Indexed by the code's distance from CODE_PORTE_0 or CODE_CLEF_0, so a door and the key of the
// same number share a colour.
constexpr Rgb COULEURS_CLEFS[NB_COULEURS] = {{220, 40, 40}, {40, 90, 230}, {30, 170, 60}, {235, 200, 20}};
constexpr Rgb COULEURS_TYPES[NB_TYPES_ENNEMIS] = {{250, 110, 180}, {170, 60, 230}, {255, 255, 255}};

// The first test that matches gives the colour, and a code that matches none falls through to the
// floor colour. `zone` indexes the wall colours unchecked, so it must lie in 0 to NB_ZONES - 1.
Rgb couleurCode(std::int32_t v, int zone) {
    using namespace niveau;
    if (v == CODE_MUR) {
        static const Rgb murs[NB_ZONES] = {{92, 110, 124}, {116, 92, 96}, {96, 104, 132}, {84, 76, 112}};
        return murs[zone];
    }
    if (v == CODE_CROISSANCE) return {120, 210, 90};
    if (v == CODE_TROU) return {20, 16, 24};
    if (estPorte(v)) return COULEURS_CLEFS[v - CODE_PORTE_0];
    if (estClef(v)) return COULEURS_CLEFS[v - CODE_CLEF_0];
    if (estTypeEnnemi(v)) return COULEURS_TYPES[v - CODE_ENNEMI_1];
    if (v == CODE_CHEMIN_HORIZONTAL || v == CODE_CHEMIN_VERTICAL) return {214, 168, 120};
    if (estMarqueur(v)) return {200, 120, 70};
    return {236, 218, 178};
}

// The floor's colour under the fire of `n` soldiers.
Rgb sousLeFeu(Rgb c, int n) {
    if (n <= 0) return c;
    const Rgb teinte = n == 1 ? Rgb{240, 150, 60} : Rgb{220, 50, 40};
    return {static_cast<unsigned char>((c.r + teinte.r) / 2), static_cast<unsigned char>((c.g + teinte.g) / 2),
            static_cast<unsigned char>((c.b + teinte.b) / 2)};
}

void ecritPng(const std::string& chemin, int w, int h, const std::vector<unsigned char>& rgb) {
    FILE* f = tessil::os::openFile(chemin, "wb");
    if (!f) throw niveau::ErreurNiveau(chemin + ": cannot be written");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw niveau::ErreurNiveau(chemin + ": PNG encoding failed");
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(&rgb[static_cast<std::size_t>(y) * w * 3]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) throw niveau::ErreurNiveau(chemin + ": write failed");
}

// Each soldier's fire: the open cells it would shoot a ball on, and those
// that no other soldier covers, which are what moving it would change.
void listeFeux(const niveau::Grille& g, const std::vector<niveau::Ronde>& rondes, const std::vector<int>& tirs) {
    using namespace niveau;
    for (std::size_t i = 0; i < rondes.size(); ++i) {
        const auto siens = feux(g, {rondes[i]});
        int tous = 0, seul = 0;
        for (std::size_t k = 0; k < siens.size(); ++k) {
            if (siens[k] == 0 || g.cases[k] == CODE_MUR || g.cases[k] == CODE_TROU) continue;
            ++tous;
            seul += tirs[k] == 1;
        }
        std::printf("soldier %2zu type %d at (%3d, %3d), zone %d: fire on %4d cells, %4d of them its alone\n", i,
                    rondes[i].type, rondes[i].c, rondes[i].r, zoneDeColonne(rondes[i].c) + 1, tous, seul);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool feu = argc > 3 && std::string(argv[argc - 1]) == "--feu";
    if (feu) --argc;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << argv[0] << " CODES.bin OUT.png [PIXELS_PER_CELL] [--feu]\n";
        return 2;
    }
    try {
        using namespace niveau;
        const Grille g = litCouche(argv[1]);
        const int k = argc == 4 ? std::stoi(argv[3]) : 4;
        std::vector<int> tirs;
        if (feu) {
            const auto rondes = trouveRondes(g);
            tirs = feux(g, rondes);
            listeFeux(g, rondes, tirs);
        }
        if (k < 1 || k > 16) throw ErreurNiveau("pixels per cell must be 1 to 16");
        const int w = g.largeur * k, h = g.hauteur * k;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
        auto point = [&](int x, int y, Rgb c) {
            if (x < 0 || y < 0 || x >= w || y >= h) return;
            auto* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        };
        for (int r = 0; r < g.hauteur; ++r)
            for (int c = 0; c < g.largeur; ++c) {
                Rgb col = couleurCode(g.at(c, r), zoneDeColonne(c));
                if (feu && g.at(c, r) != CODE_MUR && g.at(c, r) != CODE_TROU)
                    col = sousLeFeu(col, tirs[static_cast<std::size_t>(r) * g.largeur + c]);
                for (int y = 0; y < k; ++y)
                    for (int x = 0; x < k; ++x) point(c * k + x, r * k + y, col);
            }
        // Zone borders as dotted lines.
        for (int debut : DEBUT_ZONES)
            for (int y = 0; y < h; y += 2) point(debut * k, y, {255, 255, 255});
        // Checkpoints: the smallest ball's box, outlined.
        for (const ::PointDeReprise& p : POINTS_DE_REPRISE) {
            const int x0 = p.x * k / TAILLE_CASE, y0 = p.y * k / TAILLE_CASE;
            const int s = static_cast<int>(TAILLES_BOULE[0]) * k / TAILLE_CASE;
            for (int d = -1; d <= s + 1; ++d) {
                point(x0 + d, y0 - 1, {0, 230, 255});
                point(x0 + d, y0 + s + 1, {0, 230, 255});
                point(x0 - 1, y0 + d, {0, 230, 255});
                point(x0 + s + 1, y0 + d, {0, 230, 255});
            }
        }
        ecritPng(argv[2], w, h, rgb);
    } catch (const std::exception& e) {
        std::cerr << "fenvoral-apercu-niveau: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
