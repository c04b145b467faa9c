# The desktop's text and PNG libraries, linked into the game. Loading Debian's shared SDL_ttf
# brings ten more shared libraries (HarfBuzz with GLib, Graphite and PCRE2, FreeType with
# libpng, zlib and Brotli), about two milliseconds of every start. So SDL_ttf's one source
# file is compiled here from Debian's source package, which scripts/ttf-source fetches, without
# HarfBuzz, as the browser build does, and FreeType, libpng, zlib and Brotli come from Debian's
# static archives: the game then loads no shared library that SDL2 does not.
set(PARTNERS_SDL_TTF_SOURCE "" CACHE PATH
  "SDL_ttf's source folder (scripts/ttf-source prints it); empty: Debian's shared SDL_ttf")

if(PARTNERS_SDL_TTF_SOURCE STREQUAL "")
  find_package(SDL2_ttf REQUIRED CONFIG)
  find_package(PNG REQUIRED)
  add_library(partners_text INTERFACE)
  target_link_libraries(partners_text INTERFACE SDL2_ttf::SDL2_ttf PNG::PNG)
  return()
endif()

if(NOT EXISTS "${PARTNERS_SDL_TTF_SOURCE}/SDL_ttf.c")
  message(FATAL_ERROR "PARTNERS_SDL_TTF_SOURCE must name SDL_ttf's source folder (scripts/ttf-source)")
endif()
foreach(archive freetype png16 z brotlidec brotlicommon)
  find_library(PARTNERS_STATIC_${archive} NAMES lib${archive}.a REQUIRED)
endforeach()
find_path(PARTNERS_FREETYPE_INCLUDE ft2build.h PATH_SUFFIXES freetype2 REQUIRED)

add_library(partners_text STATIC "${PARTNERS_SDL_TTF_SOURCE}/SDL_ttf.c")
target_compile_definitions(partners_text PRIVATE TTF_USE_HARFBUZZ=0)
# Built as Debian builds its own, in every build type: optimised, and without the sanitizers,
# which check our code, not a library's (its shifts of 255 into an int's sign bit are its own).
target_compile_options(partners_text PRIVATE -O2 -fno-sanitize=all)
target_include_directories(partners_text SYSTEM PUBLIC "${PARTNERS_SDL_TTF_SOURCE}")
target_include_directories(partners_text SYSTEM PRIVATE "${PARTNERS_FREETYPE_INCLUDE}")
# FreeType reads PNG glyphs and compressed fonts through libpng, zlib and Brotli; the game's
# screenshots use the same libpng and zlib.
target_link_libraries(partners_text PUBLIC SDL2::SDL2 ${PARTNERS_STATIC_freetype}
  ${PARTNERS_STATIC_png16} ${PARTNERS_STATIC_z} ${PARTNERS_STATIC_brotlidec}
  ${PARTNERS_STATIC_brotlicommon} m)
