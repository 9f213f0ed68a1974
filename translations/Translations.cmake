# SPDX-License-Identifier: MIT
# The programs' texts in other languages: one .ts source per program and
# language beside this file, compiled by lrelease at build time and embedded
# under :/i18n in the lowest library that shows the program's texts.
set(QZ_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The rules mark their texts with their own Qt-free spelling of the marker.
set(QZ_LUPDATE_OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=QZ_TRANSLATE_NOOP)

# Every source lupdate reads for a program: the folders that hold its texts.
function(qz_translation_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# qz_translations(<library> <program> <source folders...>): embeds the
# program's translations into the library; "<program>_lupdate" brings the .ts
# sources up to date with the code, and the ctest "translations_<program>"
# fails while any text lacks a finished translation.
function(qz_translations library program)
  file(GLOB ts_files CONFIGURE_DEPENDS ${QZ_TRANSLATIONS_DIR}/${program}_*.ts)
  qz_translation_sources(sources ${ARGN})
  qt_add_lupdate(${library} TS_FILES ${ts_files} SOURCES ${sources} OPTIONS ${QZ_LUPDATE_OPTIONS})
  add_custom_target(${program}_lupdate DEPENDS ${library}_lupdate)
  qt_add_lrelease(${library} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${library} ${program}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${qm_files})
  add_test(NAME translations_${program}
           COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                   "-DOPTIONS=${QZ_LUPDATE_OPTIONS};-I;${PROJECT_SOURCE_DIR}"
                   "-DTS_FILES=${ts_files}" "-DSOURCES=${sources}" -DWORK=${CMAKE_CURRENT_BINARY_DIR}/ts-check
                   -P ${QZ_TRANSLATIONS_DIR}/CheckTranslations.cmake)
endfunction()
