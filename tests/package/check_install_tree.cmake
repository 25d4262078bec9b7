# Installs the build folder BUILD_DIR into TREE with the package's prefix (/usr) and checks that exactly the
# files a user needs are there: the programs, the desktop entry, icons, metainfo, help and manual pages, the
# completion, README, LICENSE and the JSON schema; no library, header or test program.
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${TREE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

set(expected
    usr/bin/brevant
    usr/bin/brevant-calc
    usr/share/applications/${APP_ID}.desktop
    usr/share/mime/packages/${APP_ID}.xml
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/brevant/help/brevant_help/introduction.html
    usr/share/brevant/help/brevant_help/abbreviations_of_chemicals.html
    usr/share/brevant/help/brevant_help/as_prepared.html
    usr/share/man/man1/brevant.1.gz
    usr/share/man/man1/brevant-calc.1.gz
    usr/share/bash-completion/completions/brevant-calc
    usr/share/doc/brevant/README.md
    usr/share/doc/brevant/brevant.schema.json
    usr/share/doc/brevant/LICENSE)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/*)
list(SORT installed)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing_text)
  list(JOIN unexpected "\n  " unexpected_text)
  message(FATAL_ERROR "missing from the installed tree:\n  ${missing_text}\nnot expected in it:\n  ${unexpected_text}")
endif()

