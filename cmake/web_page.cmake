# The page of the browser build, in ${CMAKE_BINARY_DIR}/site: the game (partners.js, .wasm and
# .data with the fonts), the page around it, the help page, the web app manifest with its
# icons and the service worker that caches every file for offline play.
set(PARTNERS_SITE ${CMAKE_BINARY_DIR}/site)
set(PARTNERS_FONTS ${CMAKE_BINARY_DIR}/fonts)
# Debian's own python, which has Debian's fontTools.
find_program(PARTNERS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(PARTNERS_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans lies")

file(GLOB_RECURSE PARTNERS_ALL_SOURCES CONFIGURE_DEPENDS src/*.cpp src/*.h)
add_custom_command(
  OUTPUT ${PARTNERS_FONTS}/DejaVuSans.ttf ${PARTNERS_FONTS}/DejaVuSans-Bold.ttf
  COMMAND ${PARTNERS_PYTHON} ${CMAKE_SOURCE_DIR}/web/subset_fonts.py ${CMAKE_SOURCE_DIR}/src
    ${PARTNERS_FONT_SOURCE_DIR} ${PARTNERS_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/subset_fonts.py ${PARTNERS_ALL_SOURCES}
  COMMENT "Cutting the fonts down to the game's characters")
add_custom_target(partners_fonts
  DEPENDS ${PARTNERS_FONTS}/DejaVuSans.ttf ${PARTNERS_FONTS}/DejaVuSans-Bold.ttf)

file(GLOB PARTNERS_WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/app/main/web/*.cpp)
add_executable(partners ${PARTNERS_WEB_MAIN_SOURCES})
target_link_libraries(partners PRIVATE partners_sdl)
target_compile_options(partners PRIVATE ${PARTNERS_WARNINGS})
add_dependencies(partners partners_fonts)
set_target_properties(partners PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PARTNERS_SITE} SUFFIX .js
  LINK_DEPENDS "${PARTNERS_FONTS}/DejaVuSans.ttf;${PARTNERS_FONTS}/DejaVuSans-Bold.ttf")
target_link_options(partners PRIVATE
  # The fonts where the game looks for them on Linux, so that it needs no setting for them.
  "SHELL:--preload-file ${PARTNERS_FONTS}@/usr/share/fonts/truetype/dejavu"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The persistent folder for the saved files.
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString]
  # What SDL's own JavaScript calls (its audio resumes on the first touch, and calls back into
  # the game), named in a file since the names begin with a $ that a shell would take.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_library_functions.json
  # Debian's emcc crashes minifying the HTML it would write; the page is ours anyway.
  -sMINIFY_HTML=0)

set(PARTNERS_PAGE_FILES web/index.html web/page.js web/service_worker.js
  web/manifest.webmanifest web/sdl_library_functions.json data/partners.svg docs/help.html web/make_page.py)
list(TRANSFORM PARTNERS_PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(OUTPUT ${PARTNERS_SITE}/service_worker.js
  COMMAND ${PARTNERS_PYTHON} ${CMAKE_SOURCE_DIR}/web/make_page.py ${CMAKE_SOURCE_DIR}
    ${PARTNERS_SITE}
  DEPENDS partners ${PARTNERS_PAGE_FILES}
  COMMENT "Writing the page, its icons and its service worker")
add_custom_target(partners_page ALL DEPENDS ${PARTNERS_SITE}/service_worker.js)
