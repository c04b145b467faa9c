# The browser build, with Debian's emscripten: its libraries come from scripts/web-deps, whose
# folder PARTNERS_WEB_DEPS names. They are static archives passed by path: a -lSDL2-style name
# would make emcc reach for its own ports, which it downloads.
if(NOT PARTNERS_WEB_DEPS OR NOT EXISTS "${PARTNERS_WEB_DEPS}/complete")
  message(FATAL_ERROR "PARTNERS_WEB_DEPS must name a folder that scripts/web-deps built")
endif()
set(deps "${PARTNERS_WEB_DEPS}")

function(partners_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;ARCHIVES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${ARG_ARCHIVES}")
endfunction()

partners_web_library(SDL2::SDL2 INCLUDES "${deps}/include/SDL2;${deps}/include"
  ARCHIVES "${deps}/lib/libSDL2.a")
partners_web_library(PNG::PNG INCLUDES "${deps}/include"
  ARCHIVES "${deps}/lib/libpng16.a;${deps}/lib/libz.a")
# Texts are drawn with stb_truetype, one header from Debian's libstb-dev (its folder holds
# nothing else, so emcc sees no other system header).
set(PARTNERS_STB_INCLUDE /usr/include/stb)
if(NOT EXISTS "${PARTNERS_STB_INCLUDE}/stb_truetype.h")
  message(FATAL_ERROR "stb_truetype.h not found in /usr/include/stb: install libstb-dev")
endif()
partners_web_library(partners_text INCLUDES "${PARTNERS_STB_INCLUDE}" ARCHIVES "PNG::PNG")
partners_web_library(GTest::gtest INCLUDES "${deps}/include" ARCHIVES "${deps}/lib/libgtest.a")
partners_web_library(GTest::gtest_main ARCHIVES "${deps}/lib/libgtest_main.a")
# No threads in the browser: emscripten has them only on a cross-origin-isolated page.
add_library(Threads::Threads INTERFACE IMPORTED)

# The game throws (a missing font, a broken rule); emcc drops exceptions unless told, both when
# compiling and when linking. Native WebAssembly exceptions, which every current browser has,
# cost nothing until something throws, where emscripten's JavaScript ones send every call that
# might throw through a trampoline in JavaScript: about a sixth of each frame's time.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# No run-time type information: nothing in the game asks a type its name or casts down by it,
# and every std::function would otherwise carry its callable's type and long mangled name for a
# target() that nothing calls, 7 KB of the gzipped WebAssembly. What the game throws and
# catches still has its type information, which the compiler keeps for exceptions.
add_compile_options(-fno-rtti)
# The game's own code optimised across its files as one: a few per cent off the download.
add_compile_options(-flto)
add_link_options(-flto)
# Two warnings that the browser build cannot help, added after the project's own. Its C++
# library has coroutines only under std::experimental (stage/coroutine.h), which clang 14 warns
# will go in LLVM 15, a version this emscripten never gets to; and EM_ASM's JavaScript names
# the arguments it is handed $0, $1, ...
set(PARTNERS_WEB_WARNING_EXCEPTIONS -Wno-deprecated-experimental-coroutine
  -Wno-dollar-in-identifier-extension)
# The libraries' headers for every target, as /usr/include is on the desktop.
include_directories(SYSTEM "${deps}/include")
