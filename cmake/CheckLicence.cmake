# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file carries the licence line in its opening comment (within
# its first three lines, after a "#!" line where there is one).
#
#   cmake -DTOP=<project folder> -P CheckLicence.cmake

if(NOT DEFINED TOP)
  message(FATAL_ERROR "CheckLicence: pass -DTOP=<project folder>")
endif()
get_filename_component(TOP "${TOP}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE "${TOP}"
  "${TOP}/src/*.h" "${TOP}/src/*.cpp" "${TOP}/tests/*.h" "${TOP}/tests/*.cpp" "${TOP}/tests/*.sh"
  "${TOP}/tests/*.py" "${TOP}/bench/*.cpp" "${TOP}/bench/*.sh" "${TOP}/fuzz/*.cpp" "${TOP}/fuzz/*.cc"
  "${TOP}/cmake/*.cmake" "${TOP}/scripts/*")
list(APPEND sources CMakeLists.txt .ci/run)
set(missing "")
foreach(source IN LISTS sources)
  file(STRINGS "${TOP}/${source}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3.0-or-later")
    string(APPEND missing "  ${source}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "No licence line (SPDX-License-Identifier: GPL-3.0-or-later) in:\n${missing}")
endif()
list(LENGTH sources count)
message(STATUS "Licence line in all ${count} source files")
