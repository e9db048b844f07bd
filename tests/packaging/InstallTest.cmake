# Installs the build into a fresh prefix and checks that a desktop would find everything there,
# and that the installed game, started by its desktop entry's command with nothing pointing it
# at the build, finds its assets.
# cmake -DBUILD_DIR=<build folder> -DPREFIX=<scratch prefix> -DBINDIR=<the program's folder under
# the prefix> -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "InstallTest: ${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${errors}")
endif()

foreach(file ${BINDIR}/palomir share/palomir/assets/catalogue.json
             share/palomir/assets/strings.json share/palomir/assets/Icon/palomir.png
             share/applications/palomir.desktop share/icons/hicolor/scalable/apps/palomir.svg
             share/man/man6/palomir.6.gz share/metainfo/palomir.metainfo.xml
             share/doc/palomir/copyright share/doc/palomir/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("${file} was not installed")
  endif()
endforeach()

# Each icon is as large as the theme folder it is in says, in the sizes menus and docks use.
file(GLOB icons RELATIVE ${PREFIX}/share/icons/hicolor ${PREFIX}/share/icons/hicolor/*/apps/palomir.png)
foreach(size 16 24 32 48 64 128 256)
  if(NOT "${size}x${size}/apps/palomir.png" IN_LIST icons)
    fail("no ${size} x ${size} icon among: ${icons}")
  endif()
endforeach()
foreach(icon IN LISTS icons)
  file(READ ${PREFIX}/share/icons/hicolor/${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  string(REGEX MATCH "^[0-9]+" folderSize "${icon}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL folderSize
     OR NOT height EQUAL folderSize)
    fail("${icon} is not a ${folderSize} x ${folderSize} PNG (${width} x ${height})")
  endif()
endforeach()

file(STRINGS ${PREFIX}/share/applications/palomir.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Icon=palomir" "Categories=Game;LogicGame;")
  if(NOT "${line}" IN_LIST entry)
    fail("the desktop entry has no line \"${line}\"")
  endif()
endforeach()
list(FILTER entry INCLUDE REGEX "^Exec=")
if(NOT entry MATCHES "^Exec=([^ ]+)$")
  fail("the desktop entry's Exec line is not a plain command: ${entry}")
endif()
set(exec ${CMAKE_MATCH_1})

# As a desktop starts it: by name through the PATH, from a folder that is neither the build
# nor the prefix, with no PALOMIR_ASSETS.
set(scratch ${PREFIX}/scratch)
file(MAKE_DIRECTORY ${scratch})
set(run ${CMAKE_COMMAND} -E env --unset=PALOMIR_ASSETS PATH=${PREFIX}/${BINDIR}:$ENV{PATH})

execute_process(COMMAND ${run} ${exec} --version WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT version MATCHES "^Palomir [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  fail("`${exec} --version` gave ${result}: ${version}${errors}")
endif()

execute_process(COMMAND ${run} ${exec} --headless --data-dir ${scratch}/data
                        --screenshot ${scratch}/shot.png 0.1
                WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  fail("the installed game failed (${result}): ${output}${errors}")
endif()
# A missing asset is a warning, not a failure; a clean start shows they were all found.
if(errors MATCHES "\\[(warning|error)\\]")
  fail("the installed game did not start cleanly: ${errors}")
endif()
if(NOT EXISTS ${scratch}/shot.png)
  fail("the installed game wrote no screenshot: ${errors}")
endif()
file(READ ${scratch}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  fail("the screenshot is not a PNG")
endif()
file(REMOVE_RECURSE ${PREFIX})
