
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/box_test.cpp" "tests/CMakeFiles/unit_tests.dir/box_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/box_test.cpp.o.d"
  "/work/main/tests/cp437_test.cpp" "tests/CMakeFiles/unit_tests.dir/cp437_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/cp437_test.cpp.o.d"
  "/work/main/tests/draw.cpp" "tests/CMakeFiles/unit_tests.dir/draw.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/draw.cpp.o.d"
  "/work/main/tests/fake_keyboard.cpp" "tests/CMakeFiles/unit_tests.dir/fake_keyboard.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/fake_keyboard.cpp.o.d"
  "/work/main/tests/fake_screen.cpp" "tests/CMakeFiles/unit_tests.dir/fake_screen.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/fake_screen.cpp.o.d"
  "/work/main/tests/highlight_test.cpp" "tests/CMakeFiles/unit_tests.dir/highlight_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/highlight_test.cpp.o.d"
  "/work/main/tests/key_decoder_test.cpp" "tests/CMakeFiles/unit_tests.dir/key_decoder_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/key_decoder_test.cpp.o.d"
  "/work/main/tests/layout_test.cpp" "tests/CMakeFiles/unit_tests.dir/layout_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/layout_test.cpp.o.d"
  "/work/main/tests/selection_test.cpp" "tests/CMakeFiles/unit_tests.dir/selection_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/selection_test.cpp.o.d"
  "/work/main/tests/split_command_line_test.cpp" "tests/CMakeFiles/unit_tests.dir/split_command_line_test.cpp.o" "gcc" "tests/CMakeFiles/unit_tests.dir/split_command_line_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/pickmenu_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
