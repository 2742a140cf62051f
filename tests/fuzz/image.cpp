// The picture loader (PNG and GIF, told apart by their signature as the game
// does) on any bytes: it loads, or it refuses with the load error.
#include <cstdint>

#include "engine/exceptions.h"
#include "engine/gl_api.h"
#include "engine/texture.h"
#include "entree_fichier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool pret = (tessil::loadNoOpGl(), true);
    (void)pret;
    const std::string& chemin = fuzz::ecritEntree(data, size, ".img");
    tessil::Texture texture;
    try {
        texture.loadPixels(chemin.c_str(), tessil::Color(0u));
    } catch (const tessil::LoadError&) {}
    return 0;
}
