// The same frame through SDL2's own 2-D renderer: the software renderer
// drawing into a 960 x 544 surface, one SDL_RenderCopy per picture the game
// draws (the same tiles, sprites, glyphs of the engine's font atlas, panel and
// gauge, in the same order, alpha-blended), timed to SDL_RenderFlush. The
// software renderer is the fair match: like llvmpipe it rasterises on the
// CPU, without a display, and it is what SDL offers when no GPU is there.
#include "sdl_frame.h"

#include "scene.h"
#include "timing.h"

#include "engine/font.h"

#include <SDL.h>

#include <stdexcept>

namespace bench {

namespace {

SDL_Texture* texture(SDL_Renderer* renderer, const Picture& p) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(p.pixels.data()), p.width, p.height, 32, p.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

double sdlFrameMillis() {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) throw std::runtime_error(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) throw std::runtime_error(SDL_GetError());

    const Pictures pictures = makePictures();
    const Frame frame = makeFrame();
    SDL_Texture* background = texture(renderer, pictures.background);
    SDL_Texture* tiles = texture(renderer, pictures.tiles);
    SDL_Texture* enemies[ENEMY_SHEETS];
    for (int k = 0; k < ENEMY_SHEETS; ++k) enemies[k] = texture(renderer, pictures.enemies[k]);
    SDL_Texture* panel = texture(renderer, pictures.panel);
    SDL_Texture* gauge = texture(renderer, pictures.gauge);

    const tessil::Font& font = tessil::defaultFont;
    Picture atlas;
    atlas.width = static_cast<int>(font.atlas->width);
    atlas.height = static_cast<int>(font.atlas->height);
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x) atlas.pixels.push_back(font.atlas->getPixel(x, y).value());
    SDL_Texture* glyphs = texture(renderer, atlas);

    const int tilesPerRow = pictures.tiles.width / TILE;
    const int framesPerRow = pictures.enemies[0].width / ENEMY;
    auto drawFrame = [&] {
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const TileDraw& t : frame.tiles) {
            const SDL_Rect src{(t.frame % tilesPerRow) * TILE, (t.frame / tilesPerRow) * TILE, TILE, TILE};
            const SDL_Rect dst{t.x, t.y, TILE, TILE};
            SDL_RenderCopy(renderer, tiles, &src, &dst);
        }
        for (const EnemyDraw& e : frame.enemies) {
            const SDL_Rect src{(e.frame % framesPerRow) * ENEMY, (e.frame / framesPerRow) * ENEMY, ENEMY, ENEMY};
            const SDL_Rect dst{static_cast<int>(e.x) - ENEMY / 2, static_cast<int>(e.y) - ENEMY / 2, ENEMY, ENEMY};
            SDL_RenderCopy(renderer, enemies[e.sheet], &src, &dst);
            int pen = e.labelX;
            for (const unsigned char c : e.label) {
                const int w = font.advance[c];
                const SDL_Rect gsrc{font.cellX[c] - 1, font.cellY[c], w + 2, font.lineHeight};
                const SDL_Rect gdst{pen - 1, e.labelY, w + 2, font.lineHeight};
                SDL_RenderCopy(renderer, glyphs, &gsrc, &gdst);
                pen += w;
                if (pen > WIDTH) break;
            }
        }
        const SDL_Rect panelRect{frame.panelX, 0, PANEL_WIDTH, HEIGHT};
        SDL_RenderCopy(renderer, panel, nullptr, &panelRect);
        const SDL_Rect gaugeRect{frame.gaugeX, frame.gaugeY, GAUGE_WIDTH, GAUGE_HEIGHT};
        SDL_RenderCopy(renderer, gauge, nullptr, &gaugeRect);
        SDL_RenderFlush(renderer);
    };
    const double ms = medianMillis(drawFrame);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ms;
}

}  // namespace bench
