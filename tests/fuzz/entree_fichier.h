// For the harnesses whose code under test reads a file by name: the input
// written to one scratch file of the process, rewritten for every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace fuzz {

// The scratch file is removed when the harness ends (libFuzzer's runs end
// with exit); only a crash, whose input libFuzzer keeps anyway, leaves it.
inline const std::string& fichierEntree(const char* suffixe) {
    static const std::string chemin = [&] {
        std::string modele = std::string("/tmp/fenvoral-fuzz-XXXXXX") + suffixe;
        const int fd = mkstemps(modele.data(), static_cast<int>(std::char_traits<char>::length(suffixe)));
        if (fd < 0) std::abort();
        close(fd);
        return modele;
    }();
    static const bool retire = [] { return std::atexit([] { std::remove(chemin.c_str()); }) == 0; }();
    (void)retire;
    return chemin;
}

inline const std::string& ecritEntree(const std::uint8_t* data, std::size_t size, const char* suffixe) {
    const std::string& chemin = fichierEntree(suffixe);
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return chemin;
}

}  // namespace fuzz
