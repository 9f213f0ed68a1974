# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes from a layer above its own, when the
# Qt-free layers include a Qt header, or when two units (a header with its
# source) use each other, directly or in a circle.
#   cmake -DROOT=<repository> -P CheckLayers.cmake
# Each folder lists what it may include besides itself; the longest folder
# that starts a file's path decides.
set(layers
  "platform/qt:platform"
  "platform:"
  "game/board:platform"
  "game/files:game/board,platform"
  "game/play:game/files,game/board,platform"
  "game/dialogs:game/board,platform/qt,platform"
  "game/window:game/dialogs,game/play,game/files,game/board,platform/qt,platform"
  "game/app:game/window,game/dialogs,game/play,game/files,game/board,platform/qt,platform"
  "story/scenes:platform/qt,platform"
  "story/player:story/scenes,platform/qt,platform"
  "tools:game/play,game/files,game/board,platform/qt,platform"
  "assets:game/window,platform/qt,platform")
set(qt_free game/board game/play game/files platform)

# The layer of a path: the longest listed folder it lies in, or nothing.
function(layer_of path out)
  set(best "")
  foreach(entry IN LISTS layers)
    string(REGEX REPLACE ":.*" "" folder "${entry}")
    string(LENGTH "${folder}" n)
    string(LENGTH "${best}" m)
    if(path MATCHES "^${folder}/" AND n GREATER m)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(allowed_of layer out)
  foreach(entry IN LISTS layers)
    if(entry MATCHES "^${layer}:(.*)$")
      string(REPLACE "," ";" list "${CMAKE_MATCH_1}")
      set(${out} ${layer} ${list} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# platform/qt is not part of the Qt-free "platform".
function(is_qt_free path out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(folder IN LISTS qt_free)
    if(path MATCHES "^${folder}/" AND NOT path MATCHES "^platform/qt/")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# A unit is a header with its source: the path without its extension.
function(unit_of path out)
  string(REGEX REPLACE "\\.(cpp|h)$" "" unit "${path}")
  set(${out} ${unit} PARENT_SCOPE)
endfunction()

set(faults "")
set(units "")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/platform/* ${ROOT}/game/* ${ROOT}/story/*
                                           ${ROOT}/tools/* ${ROOT}/assets/*)
list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
foreach(source IN LISTS sources)
  layer_of(${source} layer)
  allowed_of(${layer} allowed)
  is_qt_free(${source} qt_free_source)
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      layer_of(${target} target_layer)
      unit_of(${source} from)
      unit_of(${target} to)
      if(NOT from STREQUAL to)
        list(APPEND "uses_${from}" ${to})
        list(APPEND units ${from})
      endif()
      if(NOT target_layer)
        list(APPEND faults "${source}: \"${target}\" is not written from the repository root")
      elseif(NOT target_layer IN_LIST allowed)
        list(APPEND faults "${source}: includes \"${target}\" from ${target_layer}, above ${layer}")
      endif()
    elseif(qt_free_source AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
      list(APPEND faults "${source}: includes the Qt header <${CMAKE_MATCH_1}> in a Qt-free layer")
    endif()
  endforeach()
endforeach()

# Units that use no unit left are no part of a circle: they go until none
# goes; from any unit left, following uses comes back round to one of them.
list(REMOVE_DUPLICATES units)
set(left ${units})
while(left)
  set(pruned TRUE)
  while(pruned)
    set(pruned FALSE)
    foreach(unit IN LISTS left)
      set(uses_left FALSE)
      foreach(used IN LISTS "uses_${unit}")
        if(used IN_LIST left)
          set(uses_left TRUE)
          break()
        endif()
      endforeach()
      if(NOT uses_left)
        list(REMOVE_ITEM left ${unit})
        set(pruned TRUE)
      endif()
    endforeach()
  endwhile()
  if(NOT left)
    break()
  endif()
  list(GET left 0 unit)
  set(path "")
  while(NOT unit IN_LIST path)
    list(APPEND path ${unit})
    foreach(used IN LISTS "uses_${unit}")
      if(used IN_LIST left)
        set(unit ${used})
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path ${unit} start)
  list(SUBLIST path ${start} -1 circle)
  list(APPEND circle ${unit})
  list(JOIN circle " -> " shown)
  list(APPEND faults "units use each other: ${shown}")
  list(REMOVE_ITEM left ${circle})
endwhile()

# One line a fault, unwrapped, so that each can be read and matched.
foreach(fault IN LISTS faults)
  message(STATUS "${fault}")
endforeach()
list(LENGTH faults count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} faults in the layers")
endif()
list(LENGTH sources checked)
message(STATUS "Layers hold: ${checked} files checked")
