file(REMOVE_RECURSE
  "CMakeFiles/unit_tests.dir/box_test.cpp.o"
  "CMakeFiles/unit_tests.dir/box_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/cp437_test.cpp.o"
  "CMakeFiles/unit_tests.dir/cp437_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/draw.cpp.o"
  "CMakeFiles/unit_tests.dir/draw.cpp.o.d"
  "CMakeFiles/unit_tests.dir/fake_keyboard.cpp.o"
  "CMakeFiles/unit_tests.dir/fake_keyboard.cpp.o.d"
  "CMakeFiles/unit_tests.dir/fake_screen.cpp.o"
  "CMakeFiles/unit_tests.dir/fake_screen.cpp.o.d"
  "CMakeFiles/unit_tests.dir/highlight_test.cpp.o"
  "CMakeFiles/unit_tests.dir/highlight_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/key_decoder_test.cpp.o"
  "CMakeFiles/unit_tests.dir/key_decoder_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/layout_test.cpp.o"
  "CMakeFiles/unit_tests.dir/layout_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/selection_test.cpp.o"
  "CMakeFiles/unit_tests.dir/selection_test.cpp.o.d"
  "CMakeFiles/unit_tests.dir/split_command_line_test.cpp.o"
  "CMakeFiles/unit_tests.dir/split_command_line_test.cpp.o.d"
  "unit_tests"
  "unit_tests.pdb"
  "unit_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/unit_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
