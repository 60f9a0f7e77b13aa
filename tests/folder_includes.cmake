# cmake -DSOURCE_DIR=<tree> [-DALLOWED_EDGES=<file>:<header>;...] -P folder_includes.cmake
#
# Fails when the product's folders include each other in a circle, or its
# modules do (a header and the sources of its name, such as
# screen/screen_posix.h and .cpp). It prints which folder includes which
# (with one file that does, for each pair), then what reaches itself
# through others. ALLOWED_EDGES names
# single includes that are left out of the graph, each a source and the
# header it includes, both relative to SOURCE_DIR; one that is no longer
# there fails the check too.

cmake_minimum_required(VERSION 3.20)

set(folders cli dos popup screen select)
set(allowed_seen)
set(modules)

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
      if(NOT to IN_LIST folders)
        continue()
      endif()
      string(REGEX REPLACE "\\.[^./]*$" "" module_from "${source}")
      string(REGEX REPLACE "\\.[^./]*$" "" module_to "${header}")
      string(MAKE_C_IDENTIFIER "${module_from}" id_from)
      string(MAKE_C_IDENTIFIER "${module_to}" id_to)
      list(APPEND modules ${id_from} ${id_to})
      set(name_${id_from} ${module_from})
      set(name_${id_to} ${module_to})
      if(NOT id_from STREQUAL id_to AND NOT id_to IN_LIST reach_${id_from})
        list(APPEND reach_${id_from} ${id_to})
      endif()
      if(to STREQUAL from)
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

# Fails when one of the nodes listed in `nodes` reaches itself through the
# includes in reach_<node>, which it grows to their transitive closure.
macro(fail_on_cycles nodes what)
  set(grew TRUE)
  while(grew)
    set(grew FALSE)
    foreach(from IN LISTS ${nodes})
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
  foreach(node IN LISTS ${nodes})
    if(node IN_LIST reach_${node})
      list(APPEND cycles ${name_${node}})
    endif()
  endforeach()
  if(cycles)
    string(REPLACE ";" ", " cycles "${cycles}")
    message(FATAL_ERROR "These ${what}s include themselves through others: ${cycles}")
  endif()
  message(STATUS "No ${what} includes itself through others.")
endmacro()

foreach(folder IN LISTS folders)
  set(name_${folder} ${folder})
endforeach()
fail_on_cycles(folders folder)
list(REMOVE_DUPLICATES modules)
fail_on_cycles(modules module)
