# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt 6 Widgets shell: the shell library, the program, the install and
# package rules (cmake/Package.cmake) and, with TALLYFOX_TESTS, its tests and
# benchmarks. Included by the top-level CMakeLists.txt when TALLYFOX_GUI is on.

if(TALLYFOX_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
else()
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
endif()
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# ---- Shell library: everything of the program but its entry point.
file(GLOB SHELL_SOURCES CONFIGURE_DEPENDS
  src/shell/platform/*.cpp src/shell/dialogs/*.cpp src/shell/app/*.cpp)
list(FILTER SHELL_SOURCES EXCLUDE REGEX "src/shell/app/main\\.cpp$")
add_library(tallyfox_shell STATIC ${SHELL_SOURCES} res/tallyfox.qrc)
target_include_directories(tallyfox_shell PUBLIC src)
target_link_libraries(tallyfox_shell PUBLIC tallyfox_core Qt6::Widgets)
include(cmake/Translations.cmake)

# ---- The program. It lands at the top of the build tree with "ReadMe.htm"
# and the marker "DefSet.txt" beside it, so a program run from a build tree
# keeps a tutor's data in the per-user data folder, where deleting the build
# tree cannot reach it. (Tests that run the program copy it into a scratch
# folder without the marker; `scripts/package --portable` makes a real
# portable copy.)
add_executable(Tallyfox src/shell/app/main.cpp)
target_link_libraries(Tallyfox PRIVATE tallyfox_shell)
set_target_properties(Tallyfox PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_custom_command(TARGET Tallyfox POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_SOURCE_DIR}/res/ReadMe.htm ${CMAKE_SOURCE_DIR}/res/ReadMe.de.htm ${CMAKE_SOURCE_DIR}/res/ReadMe.es.htm
          ${CMAKE_SOURCE_DIR}/res/ReadMe.fr.htm ${CMAKE_SOURCE_DIR}/res/ReadMe.nl.htm ${CMAKE_SOURCE_DIR}/res/ReadMe.pl.htm
          ${CMAKE_SOURCE_DIR}/res/DefSet.txt $<TARGET_FILE_DIR:Tallyfox>
  VERBATIM)

include(cmake/Package.cmake)
if(NOT TALLYFOX_TESTS)
  return()
endif()

# ---- Shell tests (GoogleTest with Qt Test helpers, offscreen platform).
file(GLOB SHELL_TEST_SOURCES CONFIGURE_DEPENDS tests/shell/*.cpp)
add_executable(shell_tests ${SHELL_TEST_SOURCES})
target_link_libraries(shell_tests PRIVATE tallyfox_shell tallyfox_test_common Qt6::Test GTest::gtest GTest::gmock)
target_compile_definitions(shell_tests PRIVATE
  TALLYFOX_PROGRAM_PATH="$<TARGET_FILE:Tallyfox>")
add_dependencies(shell_tests Tallyfox)
gtest_discover_tests(shell_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)

# ---- The Debian package made from this tree: contents, dependencies,
# lintian, desktop entry, metainfo, and the installed program's data folder.
add_test(NAME package COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package PROPERTIES TIMEOUT 600)

# ---- Shell benchmark: key press to repaint, in process.
if(benchmark_FOUND)
  file(GLOB SHELL_BENCH_SOURCES CONFIGURE_DEPENDS bench/shell/*.cpp)
  foreach(src ${SHELL_BENCH_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE tallyfox_shell tallyfox_test_common Qt6::Test benchmark::benchmark)
  endforeach()
  # A bare Qt Widgets window, the yardstick for the start-up script.
  add_executable(bare_window bench/shell/bare/bare_window.cpp)
  target_link_libraries(bare_window PRIVATE Qt6::Widgets)
endif()

# ---- End to end through the accessibility bus: the program under Xvfb with
# its own D-Bus session and AT-SPI bus, read by an AT-SPI client.
add_test(NAME atspi COMMAND ${CMAKE_SOURCE_DIR}/tests/atspi/run.sh ${CMAKE_BINARY_DIR})
set_tests_properties(atspi PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
