# For a compile-only build of the model layers for another system: Debian ships no mingw builds
# of libpng, FreeType, xxHash and ICU, but their headers are declarations that hold on Windows
# too (each picks its system from the compiler's own macros). The host's copies stand in for
# them, each linked alone into a folder of the build tree, so that no other host header (the C
# library's above all) can take the place of the target's.
set(host_headers ${CMAKE_BINARY_DIR}/host-library-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(entry /usr/include/libpng16/png.h /usr/include/libpng16/pngconf.h /usr/include/libpng16/pnglibconf.h
              /usr/include/freetype2/ft2build.h /usr/include/freetype2/freetype /usr/include/xxhash.h
              /usr/include/unicode)
  if(NOT EXISTS ${entry})
    message(FATAL_ERROR "${entry} is missing: the host's development package provides it")
  endif()
  get_filename_component(name ${entry} NAME)
  file(CREATE_LINK ${entry} ${host_headers}/${name} SYMBOLIC)
endforeach()
foreach(target PNG::PNG Freetype::Freetype PkgConfig::XXHASH ICU::uc)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${host_headers})
endforeach()
