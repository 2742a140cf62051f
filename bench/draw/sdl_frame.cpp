// The same frame through SDL2's own 2-D renderers, one SDL_RenderCopy per
// picture the game draws (the same tiles, sprites, glyphs of the engine's
// font atlas, panel and gauge, in the same order, alpha-blended). Two of
// them: the software renderer drawing into a 960 x 544 surface, which like
// llvmpipe rasterises on the CPU without a display; and the "opengl" renderer
// in a window, what a port to SDL's 2-D API gets on this Mesa by default,
// there drawn by the same llvmpipe as the engine.
#include "sdl_frame.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/font.h"
#include "scene.h"
#include "timing.h"

namespace bench {

namespace {

SDL_Texture* texture(SDL_Renderer* renderer, const Picture& p) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(p.pixels.data()), p.width,
                                                              p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The frame's median time on `renderer`: drawn, flushed, then `finish`
// (timed), then `between` (untimed).
template <typename Finish, typename Between>
double drawnMillis(SDL_Renderer* renderer, Finish finish, Between between) {
    const Pictures pictures = makePictures();
    const Frame frame = makeFrame();
    SDL_Texture* background = texture(renderer, pictures.background);
    SDL_Texture* tiles = texture(renderer, pictures.tiles);
    SDL_Texture* enemies[ENEMY_SHEETS];
    for (int k = 0; k < ENEMY_SHEETS; ++k) enemies[k] = texture(renderer, pictures.enemies[k]);
    SDL_Texture* panel = texture(renderer, pictures.panel);
    SDL_Texture* gauge = texture(renderer, pictures.gauge);

    tessil::defaultFont.load();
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
        finish();
    };
    return medianMillis(drawFrame, between);
}

}  // namespace

double sdlFrameMillis() {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) throw std::runtime_error(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    const double ms = drawnMillis(
        renderer, [] {}, [] {});
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return ms;
}

double sdlGlFrameMillis() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("draw", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strcmp(info.name, "opengl") != 0)
        throw std::runtime_error("SDL did not give its opengl renderer");
    using Finish = void (*)();
    const auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (!glFinish) throw std::runtime_error("no glFinish");
    const double ms = drawnMillis(renderer, glFinish, [&] { SDL_RenderPresent(renderer); });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return ms;
}

}  // namespace bench
