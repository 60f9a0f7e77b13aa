file(REMOVE_RECURSE
  "CMakeFiles/pickmenu_core.dir/cli/entry.cpp.o"
  "CMakeFiles/pickmenu_core.dir/cli/entry.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/cli/layout.cpp.o"
  "CMakeFiles/pickmenu_core.dir/cli/layout.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/cli/split_command_line.cpp.o"
  "CMakeFiles/pickmenu_core.dir/cli/split_command_line.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/cli/text_to_number.cpp.o"
  "CMakeFiles/pickmenu_core.dir/cli/text_to_number.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/popup/box.cpp.o"
  "CMakeFiles/pickmenu_core.dir/popup/box.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/popup/highlight.cpp.o"
  "CMakeFiles/pickmenu_core.dir/popup/highlight.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/popup/texts.cpp.o"
  "CMakeFiles/pickmenu_core.dir/popup/texts.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/screen/cp437.cpp.o"
  "CMakeFiles/pickmenu_core.dir/screen/cp437.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/screen/put_text.cpp.o"
  "CMakeFiles/pickmenu_core.dir/screen/put_text.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/select/key_decoder.cpp.o"
  "CMakeFiles/pickmenu_core.dir/select/key_decoder.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/select/key_tables.cpp.o"
  "CMakeFiles/pickmenu_core.dir/select/key_tables.cpp.o.d"
  "CMakeFiles/pickmenu_core.dir/select/wait_for_choice.cpp.o"
  "CMakeFiles/pickmenu_core.dir/select/wait_for_choice.cpp.o.d"
  "libpickmenu_core.a"
  "libpickmenu_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/pickmenu_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
