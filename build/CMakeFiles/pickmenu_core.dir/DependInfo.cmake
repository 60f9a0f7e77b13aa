
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/cli/entry.cpp" "CMakeFiles/pickmenu_core.dir/cli/entry.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/cli/entry.cpp.o.d"
  "/work/main/cli/layout.cpp" "CMakeFiles/pickmenu_core.dir/cli/layout.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/cli/layout.cpp.o.d"
  "/work/main/cli/split_command_line.cpp" "CMakeFiles/pickmenu_core.dir/cli/split_command_line.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/cli/split_command_line.cpp.o.d"
  "/work/main/cli/text_to_number.cpp" "CMakeFiles/pickmenu_core.dir/cli/text_to_number.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/cli/text_to_number.cpp.o.d"
  "/work/main/popup/box.cpp" "CMakeFiles/pickmenu_core.dir/popup/box.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/popup/box.cpp.o.d"
  "/work/main/popup/highlight.cpp" "CMakeFiles/pickmenu_core.dir/popup/highlight.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/popup/highlight.cpp.o.d"
  "/work/main/popup/texts.cpp" "CMakeFiles/pickmenu_core.dir/popup/texts.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/popup/texts.cpp.o.d"
  "/work/main/screen/cp437.cpp" "CMakeFiles/pickmenu_core.dir/screen/cp437.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/screen/cp437.cpp.o.d"
  "/work/main/screen/put_text.cpp" "CMakeFiles/pickmenu_core.dir/screen/put_text.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/screen/put_text.cpp.o.d"
  "/work/main/select/key_decoder.cpp" "CMakeFiles/pickmenu_core.dir/select/key_decoder.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/select/key_decoder.cpp.o.d"
  "/work/main/select/key_tables.cpp" "CMakeFiles/pickmenu_core.dir/select/key_tables.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/select/key_tables.cpp.o.d"
  "/work/main/select/wait_for_choice.cpp" "CMakeFiles/pickmenu_core.dir/select/wait_for_choice.cpp.o" "gcc" "CMakeFiles/pickmenu_core.dir/select/wait_for_choice.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
