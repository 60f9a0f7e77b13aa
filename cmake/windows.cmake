# The Windows console program, where MinGW-w64 is at hand: cross-built into
# build/win (tests/windows runs it under wine). Included by the top-level
# CMakeLists.txt, after PICKMENU_BUILD_INPUTS.
find_program(PICKMENU_MINGW_CXX x86_64-w64-mingw32-g++-win32)
if(NOT PICKMENU_MINGW_CXX)
  message(STATUS "No MinGW-w64 (g++-mingw-w64-x86-64-win32): the Windows program is not built")
  return()
endif()

set(pickmenu_windows_dir ${CMAKE_BINARY_DIR}/win)
include(ExternalProject)
ExternalProject_Add(pickmenu_windows
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/windows
  BINARY_DIR ${pickmenu_windows_dir}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake
    -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS
    ${pickmenu_windows_dir}/pickmenu.exe ${pickmenu_windows_dir}/dump_console.exe
    ${pickmenu_windows_dir}/push_keys.exe ${pickmenu_windows_dir}/pseudo_console_host.exe
)
file(GLOB pickmenu_windows_test_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/windows/*.cpp)
ExternalProject_Add_StepDependencies(pickmenu_windows build
  ${PICKMENU_BUILD_INPUTS} ${pickmenu_windows_test_tools})
