# SPDX-License-Identifier: MIT
# Run by "cmake --install": the links between the programs and the data, made
# relative so that the installed tree can move, and installed (so listed in
# the install manifest) from a staging folder in the build.
# Set by the caller: QZ_DATA_DIR, QZ_PROGRAM_DIR (folders under the prefix, or
# absolute), QZ_BUILT (the build's installation folder), QZ_STAGING.

function(qz_under_prefix var dir)
  if(IS_ABSOLUTE "${dir}")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# qz_link(<link> <target>): both absolute paths as installed.
function(qz_link link target)
  get_filename_component(folder "${link}" DIRECTORY)
  get_filename_component(name "${link}" NAME)
  file(RELATIVE_PATH relative "${folder}" "${target}")
  string(MD5 key "$ENV{DESTDIR}${link}")
  set(staged "${QZ_STAGING}/${key}/${name}")
  file(REMOVE_RECURSE "${QZ_STAGING}/${key}")
  file(MAKE_DIRECTORY "${QZ_STAGING}/${key}")
  file(CREATE_LINK "${relative}" "${staged}" SYMBOLIC)
  file(INSTALL "${staged}" DESTINATION "${folder}")
  # file(INSTALL) lists what it installed in this function's scope.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

qz_under_prefix(data "${QZ_DATA_DIR}")
qz_under_prefix(programs "${QZ_PROGRAM_DIR}")

# The installation keeps its layout: the game beside its sheets, each
# chapter's story program in the chapter.
qz_link("${data}/Qz" "${programs}/Qz")
file(GLOB stories RELATIVE "${QZ_BUILT}" "${QZ_BUILT}/QZ_DAT/*/STORY.EXE")
foreach(story IN LISTS stories)
  qz_link("${data}/${story}" "${programs}/story")
endforeach()
# Qz reads its sheets, and story its pattern tile, beside the program itself.
foreach(picture MAPCHR01.BMP MYCHR01.BMP MiniTail.bmp)
  qz_link("${programs}/${picture}" "${data}/${picture}")
endforeach()
