# The Windows console program, where MinGW-w64 is at hand: cross-built into
# build/win and tested under wine. Included by the top-level CMakeLists.txt,
# after PICKMENU_CORE_SOURCES and the tests.
find_program(PICKMENU_MINGW_CXX x86_64-w64-mingw32-g++-win32)
if(NOT PICKMENU_MINGW_CXX)
  message(STATUS "No MinGW-w64 (g++-mingw-w64-x86-64-win32): the Windows program is not built")
  return()
endif()

set(pickmenu_windows_dir ${CMAKE_BINARY_DIR}/win)
# A list cannot pass through ExternalProject's arguments as it stands.
string(REPLACE ";" "|" pickmenu_core_sources "${PICKMENU_CORE_SOURCES}")

include(ExternalProject)
ExternalProject_Add(pickmenu_windows
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/windows
  BINARY_DIR ${pickmenu_windows_dir}
  LIST_SEPARATOR |
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DPICKMENU_CORE_SOURCES=${pickmenu_core_sources}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
)

if(NOT BUILD_TESTING)
  return()
endif()

find_program(PICKMENU_WINE wine)
find_program(PICKMENU_TMUX tmux)
set(pickmenu_faketime /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1)
if(NOT PICKMENU_WINE OR NOT PICKMENU_TMUX OR NOT EXISTS ${pickmenu_faketime})
  message(STATUS "No wine, wine64, tmux or libfaketime: the Windows program is not tested")
  return()
endif()

set(pickmenu_windows_tests ${CMAKE_CURRENT_LIST_DIR}/../tests/windows)
foreach(test screen keys input command_line idle)
  add_test(NAME windows_${test}
           COMMAND bash ${pickmenu_windows_tests}/${test}_test.sh ${pickmenu_windows_dir})
  # One wine at a time: several wineservers at once make a small machine
  # slow enough for the key timing to slip.
  set_tests_properties(windows_${test} PROPERTIES TIMEOUT 400 LABELS windows RESOURCE_LOCK wine)
endforeach()
