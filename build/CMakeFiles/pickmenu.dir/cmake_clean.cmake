file(REMOVE_RECURSE
  "CMakeFiles/pickmenu.dir/cli/main_posix.cpp.o"
  "CMakeFiles/pickmenu.dir/cli/main_posix.cpp.o.d"
  "CMakeFiles/pickmenu.dir/screen/terminal_posix.cpp.o"
  "CMakeFiles/pickmenu.dir/screen/terminal_posix.cpp.o.d"
  "CMakeFiles/pickmenu.dir/select/clock_posix.cpp.o"
  "CMakeFiles/pickmenu.dir/select/clock_posix.cpp.o.d"
  "CMakeFiles/pickmenu.dir/select/keyboard_posix.cpp.o"
  "CMakeFiles/pickmenu.dir/select/keyboard_posix.cpp.o.d"
  "CMakeFiles/pickmenu.dir/select/signals_posix.cpp.o"
  "CMakeFiles/pickmenu.dir/select/signals_posix.cpp.o.d"
  "pickmenu"
  "pickmenu.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/pickmenu.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
