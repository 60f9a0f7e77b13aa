
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/cli/main_posix.cpp" "CMakeFiles/pickmenu.dir/cli/main_posix.cpp.o" "gcc" "CMakeFiles/pickmenu.dir/cli/main_posix.cpp.o.d"
  "/work/main/screen/terminal_posix.cpp" "CMakeFiles/pickmenu.dir/screen/terminal_posix.cpp.o" "gcc" "CMakeFiles/pickmenu.dir/screen/terminal_posix.cpp.o.d"
  "/work/main/select/clock_posix.cpp" "CMakeFiles/pickmenu.dir/select/clock_posix.cpp.o" "gcc" "CMakeFiles/pickmenu.dir/select/clock_posix.cpp.o.d"
  "/work/main/select/keyboard_posix.cpp" "CMakeFiles/pickmenu.dir/select/keyboard_posix.cpp.o" "gcc" "CMakeFiles/pickmenu.dir/select/keyboard_posix.cpp.o.d"
  "/work/main/select/signals_posix.cpp" "CMakeFiles/pickmenu.dir/select/signals_posix.cpp.o" "gcc" "CMakeFiles/pickmenu.dir/select/signals_posix.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/CMakeFiles/pickmenu_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
