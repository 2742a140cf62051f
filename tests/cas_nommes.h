// The printing of the parameterised suites whose cases carry a `nom`: a case
// prints as its name in failure messages, and names its instance of the test.
// A test file brings the operator into the namespace of its case types
// (`using essai::operator<<;`), where GoogleTest looks for it, and passes
// essai::NomDuCas{} to INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <ostream>
#include <string>

namespace essai {

template <typename Cas>
auto operator<<(std::ostream& os, const Cas& cas) -> decltype(cas.nom, os) {
    return os << cas.nom;
}

struct NomDuCas {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.nom);
    }
};

}  // namespace essai
