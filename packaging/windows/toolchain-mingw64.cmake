# Cross-building for 64-bit Windows with Debian's mingw-w64, its posix thread
# model (std::thread and std::mutex need it). tools/windows.sh passes this
# file and FENVORAL_WINDOWS_LIBS, the prefixes of the libraries it built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${FENVORAL_WINDOWS_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compiler checks (try_compile) read this file again, in the same
# process: they are given the prefixes too, or they would set pkg-config's
# folders back to zlib's alone.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FENVORAL_WINDOWS_LIBS)
# pkg-config reads only the cross libraries' files, never the host's.
set(pc_dirs /usr/${triple}/lib/pkgconfig)
foreach(prefix ${FENVORAL_WINDOWS_LIBS})
  list(APPEND pc_dirs ${prefix}/lib/pkgconfig)
endforeach()
list(JOIN pc_dirs ":" pc_dirs)
set(ENV{PKG_CONFIG_LIBDIR} "${pc_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The tests of the Windows build run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
