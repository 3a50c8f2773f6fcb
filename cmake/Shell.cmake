# The Qt 6 Widgets shell: the shell library, the program, its tests and the
# install rules. Included by the top-level CMakeLists.txt when TALLYFOX_GUI is on.

find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# ---- Shell library: everything of the program but its entry point.
file(GLOB SHELL_SOURCES CONFIGURE_DEPENDS
  src/shell/platform/*.cpp src/shell/dialogs/*.cpp src/shell/app/*.cpp)
list(FILTER SHELL_SOURCES EXCLUDE REGEX "src/shell/app/main\\.cpp$")
add_library(tallyfox_shell STATIC ${SHELL_SOURCES} res/tallyfox.qrc)
target_include_directories(tallyfox_shell PUBLIC src)
target_link_libraries(tallyfox_shell PUBLIC tallyfox_core Qt6::Widgets)

# ---- The program. It lands at the top of the build tree with "ReadMe.htm"
# beside it, so a build tree runs as a portable copy keeping its data there.
add_executable(Tallyfox src/shell/app/main.cpp)
target_link_libraries(Tallyfox PRIVATE tallyfox_shell)
set_target_properties(Tallyfox PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_custom_command(TARGET Tallyfox POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_SOURCE_DIR}/res/ReadMe.htm $<TARGET_FILE_DIR:Tallyfox>/ReadMe.htm
  VERBATIM)

# ---- Shell tests (GoogleTest with Qt Test helpers, offscreen platform).
file(GLOB SHELL_TEST_SOURCES CONFIGURE_DEPENDS tests/shell/*.cpp)
add_executable(shell_tests ${SHELL_TEST_SOURCES})
target_link_libraries(shell_tests PRIVATE tallyfox_shell tallyfox_test_common Qt6::Test GTest::gtest GTest::gmock)
target_compile_definitions(shell_tests PRIVATE
  TALLYFOX_PROGRAM_PATH="$<TARGET_FILE:Tallyfox>")
add_dependencies(shell_tests Tallyfox)
gtest_discover_tests(shell_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)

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

# ---- Install: the program folder under lib/tallyfox (program, read-me and
# the "DefSet.txt" marker that keeps an installed copy's data per user), a
# launcher in bin, the desktop entry and the icons.
include(GNUInstallDirs)
set(TALLYFOX_PROGRAM_DIR lib/tallyfox)  # the launcher in bin/ expects ../lib/tallyfox
install(TARGETS Tallyfox RUNTIME DESTINATION ${TALLYFOX_PROGRAM_DIR})
install(FILES res/ReadMe.htm res/DefSet.txt DESTINATION ${TALLYFOX_PROGRAM_DIR})
install(PROGRAMS res/tallyfox.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tallyfox)
install(FILES res/tallyfox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48)
  install(FILES res/icons/icon500-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tallyfox.png)
endforeach()
