# The release files: `cmake --build build --target dist` writes them with
# their SHA256SUMS into build/dist (tools/make_release_files.sh). The Linux
# programs are built apart, each in its own folder of the build: static on
# musl for x86-64 (musl-tools), static and dynamic for arm64 (the cross C
# library, clang and binutils-aarch64-linux-gnu), and dynamic for the amd64
# Debian package, which links the system's C library as Debian's do.
include(ExternalProject)
string(REPLACE ";" "|" posix_core_sources "${PICKMENU_CORE_SOURCES}")
string(REPLACE ";" "|" posix_text_sources "${PICKMENU_TEXT_SOURCES}")
string(REPLACE ";" "|" posix_sources "${PICKMENU_POSIX_SOURCES}")

# add_posix_build(target folder [cmake arguments...]): cmake/posix built in
# build/FOLDER, for size: every page of code the program touches at start-up
# counts in its time and memory, and nothing in it is bound by the CPU.
function(add_posix_build target folder)
  ExternalProject_Add(${target}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/posix
    BINARY_DIR ${CMAKE_BINARY_DIR}/${folder}
    LIST_SEPARATOR |
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=MinSizeRel
      -DPICKMENU_CORE_SOURCES=${posix_core_sources}
      -DPICKMENU_TEXT_SOURCES=${posix_text_sources}
      -DPICKMENU_POSIX_SOURCES=${posix_sources}
      ${ARGN}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    EXCLUDE_FROM_ALL ON)
endfunction()

set(release_depends)
set(PICKMENU_MUSL_PROGRAM ${CMAKE_BINARY_DIR}/musl/pickmenu)
set(PICKMENU_AARCH64_PROGRAM ${CMAKE_BINARY_DIR}/aarch64/pickmenu)
set(PICKMENU_AARCH64_SHARED_PROGRAM ${CMAKE_BINARY_DIR}/aarch64/pickmenu_shared)
set(PICKMENU_SHARED_PROGRAM ${CMAKE_BINARY_DIR}/shared/pickmenu_shared)

add_posix_build(pickmenu_shared shared -DPICKMENU_SHARED=ON)
list(APPEND release_depends pickmenu_shared)

find_program(PICKMENU_MUSL_GCC musl-gcc)
if(PICKMENU_MUSL_GCC)
  add_posix_build(pickmenu_musl musl -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
  list(APPEND release_depends pickmenu_musl)
else()
  message(STATUS "No musl-gcc (musl-tools): the x86-64 Linux tarball is not made")
endif()

find_program(PICKMENU_CLANG clang++)
find_program(PICKMENU_AARCH64_LD aarch64-linux-gnu-ld)
if(PICKMENU_CLANG AND PICKMENU_AARCH64_LD AND EXISTS /usr/aarch64-linux-gnu/lib/libc.a)
  add_posix_build(pickmenu_aarch64 aarch64 -DPICKMENU_SHARED=ON
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
  list(APPEND release_depends pickmenu_aarch64)
else()
  message(STATUS "No arm64 cross tools (clang, libc6-dev-arm64-cross, libstdc++-12-dev-arm64-cross, "
                 "binutils-aarch64-linux-gnu): the arm64 files are not made")
endif()

set(pickmenu_windows_program ${CMAKE_BINARY_DIR}/win/pickmenu.exe)
set(pickmenu_dos_program ${CMAKE_BINARY_DIR}/dos/PICKMENU.COM)
foreach(platform pickmenu_windows pickmenu_dos)
  if(TARGET ${platform})
    list(APPEND release_depends ${platform})
  endif()
endforeach()

# Dated by the last commit, so that the same tree makes the same files.
execute_process(COMMAND git log -1 --format=%ct
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE PICKMENU_SOURCE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT PICKMENU_SOURCE_EPOCH)
  string(TIMESTAMP PICKMENU_SOURCE_EPOCH "%s" UTC)
endif()

set(PICKMENU_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# What tools/make_release_files.sh makes them of, after the source and dist
# folders; tests/shell/release_files.sh makes them again elsewhere from it.
set(PICKMENU_RELEASE_INPUTS ${PROJECT_VERSION} ${PICKMENU_SOURCE_EPOCH}
  ${PICKMENU_MUSL_PROGRAM} ${PICKMENU_SHARED_PROGRAM}
  ${PICKMENU_AARCH64_PROGRAM} ${PICKMENU_AARCH64_SHARED_PROGRAM}
  ${pickmenu_windows_program} ${pickmenu_dos_program})
add_custom_target(dist ALL
  COMMAND sh ${PROJECT_SOURCE_DIR}/tools/make_release_files.sh
    ${PROJECT_SOURCE_DIR} ${PICKMENU_DIST_DIR} ${PICKMENU_RELEASE_INPUTS}
  DEPENDS ${release_depends}
  COMMENT "Making the release files in ${PICKMENU_DIST_DIR}"
  VERBATIM)
