# Every platform's sources, read by every build of the program: the host
# build (CMakeLists.txt), the POSIX release builds (cmake/posix), the
# Windows build (cmake/windows) and the DOS build (cmake/dos.cmake). Each
# list holds full paths.
get_filename_component(pickmenu_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The portable core, compiled into every platform's program.
set(PICKMENU_CORE_SOURCES
  cli/entry.cpp
  popup/popup_layout.cpp
  popup/text_to_number.cpp
  input/script_settings.cpp
  popup/box.cpp
  popup/texts.cpp
  popup/highlight.cpp
  menu/key_tables.cpp
  menu/line_mode.cpp
  menu/words.cpp
  menu/wait_for_choice.cpp
)

# What terminals and consoles bring: UTF-8 texts measured and written in the
# cells they take, the line mode's words in every language, key sequences
# turned into scan codes, a command line into arguments, and whether NO_COLOR
# turns the colours off. DOS needs only the command line, in its runtime: its
# keys and texts come in the PC's own codes (screen/text_cp437.cpp), its words
# in the languages code page 437 shows (menu/catalogue_cp437.cpp), and its
# screen always has colours.
set(PICKMENU_TEXT_SOURCES
  cli/split_command_line.cpp
  menu/catalogue.cpp
  screen/text_utf8.cpp
  screen/character_width.cpp
  screen/utf8.cpp
  screen/cp437.cpp
  input/key_decoder.cpp
  screen/no_colour.cpp
)

# POSIX: with the core and the texts.
set(PICKMENU_POSIX_SOURCES
  cli/main_posix.cpp
  cli/standard_output_posix.cpp
  input/environment_posix.cpp
  input/language_posix.cpp
  screen/screen_posix.cpp
  screen/terminal_facts_posix.cpp
  screen/lines_posix.cpp
  screen/terminal_posix.cpp
  screen/signals_posix.cpp
  screen/terminfo_posix.cpp
  input/keyboard_posix.cpp
  input/clock_posix.cpp
  cli/terminal_hold_posix.cpp
  cli/terminal_characters_posix.cpp
)

# Windows: with the core and the texts, in a library that its main links, so
# that what nothing calls is left out.
set(PICKMENU_WINDOWS_MAIN cli/main_windows.cpp)
set(PICKMENU_WINDOWS_SOURCES
  cli/standard_output_windows.cpp
  cli/console_hold_windows.cpp
  input/environment_windows.cpp
  input/language_windows.cpp
  screen/screen_windows.cpp
  screen/lines_windows.cpp
  input/keyboard_windows.cpp
  input/clock_windows.cpp
)

# DOS: the start-up, the process services and the argument list of every
# .COM, the test tools' too.
set(PICKMENU_DOS_RUNTIME_SOURCES
  dos/start_dos.S
  dos/process_dos.cpp
  cli/arguments_dos.cpp
  cli/split_command_line.cpp
)
# DOS: with the runtime and the core, its texts and clock in the PC's own terms.
set(PICKMENU_DOS_SOURCES
  screen/text_cp437.cpp
  cli/main_dos.cpp
  cli/standard_output_dos.cpp
  input/environment_dos.cpp
  input/language_dos.cpp
  screen/screen_dos.cpp
  screen/lines_dos.cpp
  screen/cp437.cpp
  menu/catalogue_cp437.cpp
  input/keyboard_dos.cpp
  input/clock_dos.cpp
  input/calendar_seconds.cpp
)

foreach(list CORE_SOURCES TEXT_SOURCES POSIX_SOURCES WINDOWS_MAIN WINDOWS_SOURCES
             DOS_RUNTIME_SOURCES DOS_SOURCES)
  list(TRANSFORM PICKMENU_${list} PREPEND ${pickmenu_root}/)
endforeach()
