# The WebAssembly build, configured by scripts/web.sh with emcmake:
#   PALOMIR_WEB_DEPS    the install prefix of scripts/web-deps.sh (SDL2 and its companions)
#   PALOMIR_WEB_ASSETS  the assets a native build compiled (<native build>/assets)
#   PALOMIR_WEB_ICONS   the icons it painted (<native build>/icons)
# The game links to palomir.js and palomir.wasm with its assets in palomir.data; the page, the
# manifest, the service worker, the subset fonts and the icons are laid beside them in
# <build>/site, which is what a web server serves.
foreach(var PALOMIR_WEB_DEPS PALOMIR_WEB_ASSETS PALOMIR_WEB_ICONS)
  if(NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "${var} must name a folder (scripts/web.sh sets it), not \"${${var}}\"")
  endif()
endforeach()
set(PALOMIR_TESTS OFF)

# Exceptions are the engine's way to report faults, so they stay on (as JavaScript exceptions:
# this emscripten has no prebuilt library for WebAssembly's own).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# What the libraries of emscripten 3.1.6 lack, given to every source of the web build.
set(web_compat ${PROJECT_SOURCE_DIR}/engine/backend/web/compat)
add_compile_options(-include ${web_compat}/WebCompat.h)
# That library keeps coroutines under std::experimental (compat/coroutine gives them std's names),
# which this clang warns is going away in LLVM 15; this emscripten is built on LLVM 14.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine hands control straight to the one it resumes (symmetric transfer), which WebAssembly
# does with tail calls: Chrome 112, Firefox 121 and Safari 18.2 on.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# nlohmann's JSON is header-only: Debian's headers, without the rest of /usr/include.
set(web_include ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
if(NOT EXISTS ${web_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)
endif()

add_library(palomir_web_libraries INTERFACE)
target_include_directories(palomir_web_libraries SYSTEM INTERFACE ${web_compat} ${web_include}
  ${PALOMIR_WEB_DEPS}/include ${PALOMIR_WEB_DEPS}/include/SDL2)
foreach(lib SDL2_ttf freetype harfbuzz SDL2_mixer SDL2 png z crypto)
  target_link_libraries(palomir_web_libraries INTERFACE ${PALOMIR_WEB_DEPS}/lib/lib${lib}.a)
endforeach()

# The engine's sources of the web build: the window host, the fontconfig lookup and the
# standard-input reader have the browser's in their place.
function(palomir_web_engine_sources list)
  list(FILTER ${list} EXCLUDE REGEX
       "/engine/backend/sdl/(SdlHost|SdlEventWake|WindowPlacement|FontconfigFaces)\\.cpp$")
  list(FILTER ${list} EXCLUDE REGEX "/engine/driver/LineReader\\.cpp$")
  set(${list} ${${list}} PARENT_SCOPE)
endfunction()

# fontTools is Debian's (the fonttools package), for Debian's Python.
find_program(PALOMIR_FONT_PYTHON python3 HINTS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The page the exit popup's review button opens.
set(PALOMIR_STORE_PAGE "https://quillfen.invalid/palomir/reviews" CACHE STRING
    "The address the review button opens")

function(palomir_web_page target)
  set(site ${PROJECT_BINARY_DIR}/site)
  set(stage ${PROJECT_BINARY_DIR}/web-assets)
  set(web ${PROJECT_SOURCE_DIR}/web)

  # The fonts, cut down to the characters the game can show.
  set(fonts_stamp ${PROJECT_BINARY_DIR}/fonts.stamp)
  add_custom_command(
    OUTPUT ${fonts_stamp}
    COMMAND ${PALOMIR_FONT_PYTHON} ${web}/subset-fonts.py ${PROJECT_SOURCE_DIR}
            ${PALOMIR_WEB_ASSETS} ${stage}/Fonts
    COMMAND ${CMAKE_COMMAND} -E touch ${fonts_stamp}
    DEPENDS ${web}/subset-fonts.py ${PALOMIR_WEB_ASSETS}/../assets.stamp
            ${PROJECT_SOURCE_DIR}/content/catalogue.json ${engine_sources}
    COMMENT "Cutting the fonts down to the game's characters"
    VERBATIM)
  # The compiled assets, copied whole so that the package holds exactly what the game reads.
  set(assets_stamp ${PROJECT_BINARY_DIR}/web-assets.stamp)
  add_custom_command(
    OUTPUT ${assets_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PALOMIR_WEB_ASSETS} ${stage}
    COMMAND ${CMAKE_COMMAND} -E touch ${assets_stamp}
    DEPENDS ${PALOMIR_WEB_ASSETS}/../assets.stamp
    COMMENT "Staging the assets"
    VERBATIM)
  add_custom_target(web_assets DEPENDS ${fonts_stamp} ${assets_stamp})
  add_dependencies(${target} web_assets)

  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
    -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
    # What the page and WebHost.js call (engine/backend/web/WebPage.cpp, WebStorage.cpp); named
    # here also so that the linker takes them from the engine's library.
    "-sEXPORTED_FUNCTIONS=['_main','_palomir_web_touch','_palomir_web_touch_cancel','_palomir_web_mouse','_palomir_web_key','_palomir_web_resize','_palomir_web_hidden','_palomir_web_gesture','_palomir_web_saves_pending','_palomir_web_driver','_palomir_web_drive_from_start','_palomir_web_storage_loaded','_palomir_web_storage_flushed']"
    --js-library ${PROJECT_SOURCE_DIR}/engine/backend/web/WebHost.js
    --preload-file ${stage}@/assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/engine/backend/web/WebHost.js ${fonts_stamp} ${assets_stamp})

  # The page and what makes it an installable, offline web app.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${web}/lay-out-site.py ${web} ${PALOMIR_WEB_ICONS} ${site}
            ${PALOMIR_STORE_PAGE}
    COMMENT "Laying out the site in ${site}"
    VERBATIM)
endfunction()
