# cmake -DSOURCE_DIR=<tree> -DCLANG_FORMAT=<program> -P formatting.cmake
#
# Fails when a C++ file of the tree is not as clang-format writes it in the
# house style (.clang-format), and names each such file. The files are git's
# (tracked, and new ones not ignored); without git, every .cpp and .h of the
# tree outside its build folders.

cmake_minimum_required(VERSION 3.20)

if(NOT CLANG_FORMAT)
  message("skipped: clang-format is not installed")
  return()
endif()

execute_process(
  COMMAND git ls-files --cached --others --exclude-standard -- *.cpp *.h
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE no_git OUTPUT_VARIABLE files ERROR_QUIET)
if(no_git OR files STREQUAL "")
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
  file(GLOB_RECURSE caches RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/CMakeCache.txt)
  foreach(cache IN LISTS caches)
    get_filename_component(build_folder ${cache} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${build_folder}/")
  endforeach()
else()
  string(REGEX REPLACE "\n$" "" files "${files}")
  string(REPLACE "\n" ";" files "${files}")
endif()

set(present)
foreach(file IN LISTS files)
  if(EXISTS ${SOURCE_DIR}/${file})  # not deleted but not yet committed
    list(APPEND present ${file})
  endif()
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${present}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE differs ERROR_VARIABLE report)
if(differs)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" places "${report}")
  set(unformatted)
  foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${place}")
    list(APPEND unformatted ${file})
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  foreach(file IN LISTS unformatted)
    message("Not as clang-format writes it: ${file}   (clang-format --dry-run ${file} shows where)")
  endforeach()
  if(NOT unformatted)
    message("${report}")
  endif()
  message(FATAL_ERROR "Format them with: cmake --build <build> --target format")
endif()
list(LENGTH present count)
message(STATUS "All ${count} C++ files are as clang-format writes them.")
