// The start-up under an address-space limit (espace_adresses.h).
#include "game/espace_adresses.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/errors.h"
#include "engine/exceptions.h"
#include "engine/system.h"

namespace {

// Turns the process's address-space limit into a go or no-go for start-up. The limit is read
// first; without one nothing else happens. Under one, the heap is shared, the thread count asked
// for sets the need in MB, and an empty message means go.
constexpr std::uint64_t OCTETS_PAR_MO = std::uint64_t{1} << 20;
// More than any rasteriser starts, so that the sum cannot overflow.
constexpr unsigned long FILS_AU_PLUS = 1024;

// LP_NUM_THREADS as Mesa reads it: a number, else its own default.
std::optional<unsigned> FilsDemandes() {
    const std::optional<std::string> valeur = tessil::os::environmentValue("LP_NUM_THREADS");
    if (!valeur || valeur->empty()) return std::nullopt;
    char* fin = nullptr;
    const unsigned long n = std::strtoul(valeur->c_str(), &fin, 10);
    // Trailing characters discard the whole value: "4x" counts as unset, not as 4.
    if (*fin != '\0') return std::nullopt;
    return static_cast<unsigned>(std::min(n, FILS_AU_PLUS));
}

}  // namespace

std::uint64_t EspaceRequisMo(std::optional<unsigned> filsRasteriseur) {
    const unsigned fils = filsRasteriseur.value_or(FILS_COMPRIS);
    // The test also keeps the unsigned subtraction from wrapping at 0 or 1 thread. Four threads
    // need 480 + 2 * 17 = 514 MB.
    return ESPACE_REQUIS_MO + (fils > FILS_COMPRIS ? (fils - FILS_COMPRIS) * ESPACE_PAR_FIL_MO : 0);
}

std::string ManqueEspaceAdresses(std::optional<std::uint64_t> limite, std::optional<unsigned> filsRasteriseur) {
    const std::uint64_t requis = EspaceRequisMo(filsRasteriseur);
    if (!limite || *limite >= requis * OCTETS_PAR_MO) return "";
    char texte[200];
    // The division rounds down, so a limit one byte short of 480 MB reads as 479, never as the
    // figure needed.
    std::snprintf(texte, sizeof texte,
                  "Not enough memory: the game needs %llu MB of address space and this process may use only %llu MB "
                  "(ulimit -v)",
                  static_cast<unsigned long long>(requis), static_cast<unsigned long long>(*limite / OCTETS_PAR_MO));
    return texte;
}

bool EspaceAdressesSuffisant() {
    const std::optional<std::uint64_t> limite = tessil::os::addressSpaceLimit();
    if (!limite) return true;
    // Comes before any thread starts, since the figure required assumes a single heap.
    tessil::os::shareOneHeap();
    const std::string manque = ManqueEspaceAdresses(limite, FilsDemandes());
    if (manque.empty()) return true;
    tessil::showFatalError(tessil::MemoryError(manque.c_str()));
    return false;
}
