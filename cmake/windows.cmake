# The Windows console program, where MinGW-w64 is at hand: cross-built into
# build/win (tests/windows runs it under wine). Included by the top-level
# CMakeLists.txt, after the source lists.
find_program(PICKMENU_MINGW_CXX x86_64-w64-mingw32-g++-win32)
if(NOT PICKMENU_MINGW_CXX)
  message(STATUS "No MinGW-w64 (g++-mingw-w64-x86-64-win32): the Windows program is not built")
  return()
endif()

set(pickmenu_windows_dir ${CMAKE_BINARY_DIR}/win)
# A list cannot pass through ExternalProject's arguments as it stands.
string(REPLACE ";" "|" pickmenu_core_sources "${PICKMENU_CORE_SOURCES}")
string(REPLACE ";" "|" pickmenu_text_sources "${PICKMENU_TEXT_SOURCES}")

include(ExternalProject)
ExternalProject_Add(pickmenu_windows
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/windows
  BINARY_DIR ${pickmenu_windows_dir}
  LIST_SEPARATOR |
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DPICKMENU_CORE_SOURCES=${pickmenu_core_sources}
    -DPICKMENU_TEXT_SOURCES=${pickmenu_text_sources}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
)
