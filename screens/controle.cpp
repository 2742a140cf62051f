// The ending's check column (see controle.h).
#include "screens/controle.h"

#include "engine/window.h"

int PositionControle(int t) {
    // The product wraps as 32-bit two's complement arithmetic does; doing it
    // unsigned keeps that wrap defined behaviour.
    const std::uint32_t produit = static_cast<std::uint32_t>(t) * static_cast<std::uint32_t>(MULTIPLICATEUR_CONTROLE);
    const std::int32_t melange = static_cast<std::int32_t>(produit) ^ MASQUE_CONTROLE;
    return melange % static_cast<std::int32_t>(tessil::screenWidth);
}
