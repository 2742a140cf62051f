# The Windows build (cross-built by tools/windows.sh): static executables
# that need only the system's DLLs, the game's icon, version and manifest in
# each, the game a windowed program and the simulator a console one, and the
# layout of the zip and the installer: everything in one folder, the
# executables beside data/.

# Static archives only (else zlib comes in as zlib1.dll), and pkg-config's
# libraries for static linking. Both must come after project().
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments pkg-config is always given")
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
# Windows headers: no min and max macros, the wide-character API named as such.
add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)

# The unit tests run under Wine (CMAKE_CROSSCOMPILING_EMULATOR): their cases
# are listed when ctest runs, in the Wine prefix the tests are given, not at
# build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

set(CMAKE_INSTALL_BINDIR .)
set(FENVORAL_DATA_DIR .)

# The game's icon from its PNG icons (data/icons/), 16 to 256 pixels.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(fenvoral_icon ${PROJECT_BINARY_DIR}/packaging/windows/fenvoral.ico)
set(fenvoral_icon_pngs)
foreach(taille 16 32 48 64 128 256)
  list(APPEND fenvoral_icon_pngs ${PROJECT_SOURCE_DIR}/data/icons/${taille}x${taille}.png)
endforeach()
add_custom_command(OUTPUT ${fenvoral_icon}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/icone_ico.py ${fenvoral_icon} ${fenvoral_icon_pngs}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icone_ico.py ${fenvoral_icon_pngs}
  COMMENT "Packing the game's icon" VERBATIM)
add_custom_target(fenvoral_icone DEPENDS ${fenvoral_icon})

# The icon, the version and the manifest, compiled into every executable
# given to fenvoral_windows_resources.
set(fenvoral_windows_dir ${CMAKE_CURRENT_LIST_DIR})
function(fenvoral_windows_resources target description)
  set(rc ${PROJECT_BINARY_DIR}/packaging/windows/${target}.rc)
  set(FENVORAL_EXE_NAME ${target}.exe)
  set(FENVORAL_EXE_DESCRIPTION "${description}")
  set(FENVORAL_ICON ${PROJECT_BINARY_DIR}/packaging/windows/fenvoral.ico)
  set(FENVORAL_MANIFEST ${fenvoral_windows_dir}/fenvoral.manifest)
  configure_file(${fenvoral_windows_dir}/fenvoral.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${FENVORAL_ICON} ${FENVORAL_MANIFEST})
  add_dependencies(${target} fenvoral_icone)
endfunction()
