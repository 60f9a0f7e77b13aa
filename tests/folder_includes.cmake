# cmake -DSOURCE_DIR=<tree> [-DALLOWED_EDGES=<file>:<header>;...] -P folder_includes.cmake
#
# Fails when the product's folders include each other in a circle. It prints
# which folder includes which (with one file that does, for each pair), then
# the folders that reach themselves through others. ALLOWED_EDGES names
# single includes that are left out of the graph, each a source and the
# header it includes, both relative to SOURCE_DIR; one that is no longer
# there fails the check too.

cmake_minimum_required(VERSION 3.20)

set(folders cli dos popup screen select)
set(allowed_seen)

foreach(from IN LISTS folders)
  set(reach_${from})
  file(GLOB sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${from}/*.h ${SOURCE_DIR}/${from}/*.cpp ${SOURCE_DIR}/${from}/*.S
    ${SOURCE_DIR}/${from}/*.inc)
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" to "${header}")
      if("${source}:${header}" IN_LIST ALLOWED_EDGES)
        list(APPEND allowed_seen "${source}:${header}")
        continue()
      endif()
      if(to STREQUAL from OR NOT to IN_LIST folders)
        continue()
      endif()
      if(NOT to IN_LIST reach_${from})
        list(APPEND reach_${from} ${to})
        set(example_${from}_${to} "${source} includes ${header}")
      endif()
    endforeach()
  endforeach()
  set(direct_${from} ${reach_${from}})
endforeach()

# An include let through that is gone must leave the list too, and the README.
foreach(edge IN LISTS ALLOWED_EDGES)
  if(NOT edge IN_LIST allowed_seen)
    message(FATAL_ERROR "${edge} is no longer there: take it out of ALLOWED_EDGES in tests/CMakeLists.txt and out of the README")
  endif()
endforeach()

foreach(from IN LISTS folders)
  foreach(to IN LISTS direct_${from})
    message(STATUS "${from} -> ${to}   (${example_${from}_${to}})")
  endforeach()
endforeach()

# The transitive closure: grow each folder's set until nothing is added.
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(from IN LISTS folders)
    foreach(via IN LISTS reach_${from})
      foreach(to IN LISTS reach_${via})
        if(NOT to IN_LIST reach_${from})
          list(APPEND reach_${from} ${to})
          set(grew TRUE)
        endif()
      endforeach()
    endforeach()
  endforeach()
endwhile()

set(cycles)
foreach(from IN LISTS folders)
  if(from IN_LIST reach_${from})
    list(APPEND cycles ${from})
  endif()
endforeach()
if(cycles)
  string(REPLACE ";" ", " cycles "${cycles}")
  message(FATAL_ERROR "These folders include themselves through others: ${cycles}")
endif()
message(STATUS "No folder includes itself through others.")
