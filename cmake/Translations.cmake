# SPDX-License-Identifier: GPL-3.0-or-later
# Translations: res/i18n/tallyfox_<code>.ts, compiled with Qt's lrelease
# into .qm files that are built into the shell library as the resources
# ":/tallyfox/i18n/tallyfox_<code>.qm" (so the package needs no extra files).
#
# The translation scan (lupdate) reads src/; the core's texts are found as
# localText("Context", "text") and markText("Context", "text").
#   cmake --build <build> --target update_translations   refreshes the .ts files
# The CTest test `translations` scans into a copy and fails on any entry that
# is unfinished, obsolete or vanished: every text has a translation in every
# language, and no translation is left over.

find_program(TALLYFOX_LUPDATE NAMES lupdate-qt6 lupdate HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin REQUIRED)
find_program(TALLYFOX_LRELEASE NAMES lrelease-qt6 lrelease HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin REQUIRED)

file(GLOB TALLYFOX_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/i18n/tallyfox_*.ts)
set(TALLYFOX_LUPDATE_OPTIONS -locations none -no-ui-lines -extensions cpp,h
    -tr-function-alias translate+=localText,QT_TRANSLATE_NOOP+=markText)

set(qm_files)
foreach(ts ${TALLYFOX_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/i18n/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
    COMMAND ${TALLYFOX_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND qm_files ${qm})
endforeach()
set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
qt_add_resources(tallyfox_shell translations PREFIX /tallyfox/i18n BASE ${CMAKE_BINARY_DIR}/i18n FILES ${qm_files})

add_custom_target(update_translations
  COMMAND ${TALLYFOX_LUPDATE} ${TALLYFOX_LUPDATE_OPTIONS} ${CMAKE_SOURCE_DIR}/src -ts ${TALLYFOX_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)

if(TALLYFOX_TESTS)
  add_test(NAME translations COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=${TALLYFOX_LUPDATE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/translations-check
    "-DOPTIONS=${TALLYFOX_LUPDATE_OPTIONS}"
    -P ${CMAKE_SOURCE_DIR}/cmake/CheckTranslations.cmake)
endif()
