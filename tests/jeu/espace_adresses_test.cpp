// The start-up under an address-space limit: which limits leave the game its
// room, and what the refusal says of the others.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/espace_adresses.h"

namespace {

constexpr std::uint64_t MO = std::uint64_t{1} << 20;
// The need with LP_NUM_THREADS=15.
constexpr std::uint64_t AVEC_QUINZE = ESPACE_REQUIS_MO + 13 * ESPACE_PAR_FIL_MO;

struct CasLimite {
    std::optional<std::uint64_t> limite;  // bytes; nothing: unlimited
    std::optional<unsigned> fils;         // LP_NUM_THREADS
    std::uint64_t refuseSous;             // the need the refusal names, 0: the game starts
};

class LimiteEspace : public testing::TestWithParam<CasLimite> {};

TEST_P(LimiteEspace, StartsOrNamesTheNeedAndTheLimit) {
    const CasLimite& cas = GetParam();
    const std::string refus = ManqueEspaceAdresses(cas.limite, cas.fils);
    if (cas.refuseSous == 0) {
        EXPECT_EQ(refus, "");
        return;
    }
    EXPECT_EQ(EspaceRequisMo(cas.fils), cas.refuseSous);
    for (const std::string& piece :
         {std::string("Not enough memory"), "needs " + std::to_string(cas.refuseSous) + " MB",
          "use only " + std::to_string(*cas.limite / MO) + " MB"})
        EXPECT_NE(refus.find(piece), std::string::npos) << refus;
}

INSTANTIATE_TEST_SUITE_P(Cas, LimiteEspace,
                         testing::Values(CasLimite{std::nullopt, std::nullopt, 0}, CasLimite{std::nullopt, 1000u, 0},
                                         CasLimite{ESPACE_REQUIS_MO * MO, std::nullopt, 0},
                                         // One byte short is short: the need is a floor.
                                         CasLimite{ESPACE_REQUIS_MO * MO - 1, std::nullopt, ESPACE_REQUIS_MO},
                                         CasLimite{0, std::nullopt, ESPACE_REQUIS_MO}, CasLimite{UINT64_MAX, 1000u, 0},
                                         // Two threads or fewer are in the need already.
                                         CasLimite{ESPACE_REQUIS_MO * MO, 0u, 0},
                                         CasLimite{ESPACE_REQUIS_MO * MO, 2u, 0},
                                         // Each one more takes its share.
                                         CasLimite{ESPACE_REQUIS_MO * MO, 3u, ESPACE_REQUIS_MO + ESPACE_PAR_FIL_MO},
                                         CasLimite{AVEC_QUINZE * MO, 15u, 0},
                                         CasLimite{AVEC_QUINZE * MO - 1, 15u, AVEC_QUINZE}));

}  // namespace
