# Writes the compiled catalogue MO as the C++ source CPP, an array of its
# bytes named for LANGUE (see po/catalogues.h).
file(READ ${MO} octets HEX)
string(LENGTH "${octets}" chiffres)
math(EXPR taille "${chiffres} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${octets}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" octets "${octets}")
file(WRITE ${CPP}.tmp
     "// Made by po/embarque.cmake from ${LANGUE}.mo at build time.\n"
     "#include \"po/catalogues.h\"\n\n"
     "namespace {\nconst unsigned char octets[] = {\n${octets}};\n}  // namespace\n\n"
     "const CatalogueCompile CATALOGUE_${LANGUE} = {octets, ${taille}};\n")
file(RENAME ${CPP}.tmp ${CPP})
