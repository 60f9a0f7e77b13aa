# The Windows console program: cross-built with MinGW-w64 into build/win and
# tested under wine. Included once by the top-level CMakeLists.txt, after
# PICKMENU_CORE_SOURCES and the tests.
option(PICKMENU_WINDOWS "Cross-build pickmenu.exe and test it under wine" ON)
if(NOT PICKMENU_WINDOWS)
  return()
endif()

find_program(PICKMENU_MINGW_CXX x86_64-w64-mingw32-g++-win32)
if(NOT PICKMENU_MINGW_CXX)
  if(BUILD_TESTING)
    # The tests must not go missing quietly.
    message(FATAL_ERROR "The Windows build needs Debian's g++-mingw-w64-x86-64-win32 "
                        "(or configure with -DPICKMENU_WINDOWS=OFF)")
  endif()
  message(STATUS "No MinGW-w64: pickmenu.exe is not built")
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
find_program(PICKMENU_FAKETIME faketime)
if(NOT PICKMENU_WINE OR NOT PICKMENU_TMUX OR NOT PICKMENU_FAKETIME)
  message(FATAL_ERROR "The Windows tests need Debian's wine, wine64, tmux and faketime "
                      "(or configure with -DPICKMENU_WINDOWS=OFF)")
endif()

set(pickmenu_windows_tests ${CMAKE_CURRENT_LIST_DIR}/../tests/windows)
foreach(test screen keys command_line idle)
  add_test(NAME windows_${test}
           COMMAND bash ${pickmenu_windows_tests}/${test}_test.sh ${pickmenu_windows_dir})
  set_tests_properties(windows_${test} PROPERTIES TIMEOUT 240 LABELS windows)
endforeach()
