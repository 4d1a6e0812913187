# `cmake --install` into an empty prefix gives a program that starts, reads the installed assets
# (not the source tree's), and a desktop entry and icon where desktops look for them.
# Inputs: BUILD_DIR (the configured build), PREFIX (a scratch folder, emptied first).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
foreach(file bin/kestrion share/kestrion/assets/sprites/manifest.json share/applications/kestrion.desktop
             share/icons/hicolor/192x192/apps/kestrion.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

set(ENV{KESTRION_ASSETS} "")
execute_process(COMMAND ${PREFIX}/bin/kestrion --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
file(REAL_PATH ${PREFIX}/share/kestrion/assets installed)
string(FIND "${help}" "Assets: ${installed} " at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed program does not read ${installed}:\n${help}")
endif()

execute_process(COMMAND ${PREFIX}/bin/kestrion --headless --frames 2 --data-dir ${PREFIX}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${rc}):\n${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
