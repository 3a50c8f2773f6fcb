# SPDX-License-Identifier: GPL-3.0-or-later
# The layering check: every #include "..." in a source file under SRC runs
# down the layer order or stays in its own folder; Qt headers appear only in
# the shell, and POSIX and ICU headers only in platform/ and the shell.
#
#   cmake -DSRC=<folder holding platform/, format/, ...> -P CheckLayers.cmake
#
# Exits non-zero, listing each offending line, when a rule is broken. CTest
# runs it on src/ ("layering") and on a small tree with an upward include
# ("layering_catches_upward"), which must fail.

# Lowest first. A folder may include its own headers and those of any folder
# before it; never one after it (upward) nor a sibling not listed before it.
set(layers platform format state store drill logic shell/platform shell/dialogs shell/app)

if(NOT DEFINED SRC)
  message(FATAL_ERROR "CheckLayers: pass -DSRC=<source folder>")
endif()

function(layer_of path out)   # path relative to SRC; sets out to the index or -1
  set(found -1)
  set(index 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      set(found ${index})   # the later, longer match wins: shell/app over shell
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(own EQUAL -1)
    string(APPEND faults "  ${source}: not in any layer folder\n")
    continue()
  endif()
  list(GET layers ${own} own_name)
  file(STRINGS "${SRC}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      layer_of("${target}" other)
      if(other EQUAL -1)
        # A header beside the file (no folder part) stays in its own layer.
        if(target MATCHES "/")
          string(APPEND faults "  ${source}: \"${target}\" is in no layer\n")
        endif()
      elseif(other GREATER own)
        list(GET layers ${other} other_name)
        string(APPEND faults "  ${source} (${own_name}) includes \"${target}\" (${other_name}): upward\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT own_name MATCHES "^shell/" AND header MATCHES "^Q")
        string(APPEND faults "  ${source} (${own_name}) includes Qt's <${header}>: Qt stays in the shell\n")
      endif()
      if(NOT own_name MATCHES "^(platform|shell/)" AND
         header MATCHES "^(unistd\\.h|fcntl\\.h|sys/|pthread\\.h|dirent\\.h|poll\\.h|unicode/)")
        string(APPEND faults "  ${source} (${own_name}) includes <${header}>: OS services go through platform/\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layering broken (order: ${layers}):\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Layering holds for ${count} files")
