# The DOS program PICKMENU.COM, built from the portable core with gcc's
# 16-bit code generation (Debian's g++-multilib brings the 32-bit headers
# that it needs). No C library and no libgcc: the .COM file is linked from
# these objects alone, with a start-up of its own.

set(DOS_OUTPUT_DIR ${CMAKE_BINARY_DIR}/dos)
set(DOS_LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/dos/link_dos.ld)

# Compiled by explicit commands so that no flag of the host build (build
# type, sanitizers, coverage) reaches the 16-bit code. The code-generation
# flags go to the link as well, where -flto optimises the program as one (a
# sixth smaller); arguments in registers and data aligned no more than the
# ABI asks keep it smaller still.
set(DOS_CODE_FLAGS
  -m16 -march=i386 -Os -mregparm=3 -malign-data=abi -mpreferred-stack-boundary=2 -flto)
set(DOS_CXX_FLAGS
  -std=c++17 ${DOS_CODE_FLAGS} -ffreestanding ${PICKMENU_CODE_FLAGS} -fno-pic
  -fno-asynchronous-unwind-tables -fno-stack-protector -fno-threadsafe-statics
  ${PICKMENU_WARNING_FLAGS} -I${CMAKE_SOURCE_DIR})
set(DOS_LINK_FLAGS ${DOS_CODE_FLAGS} -nostdlib -no-pie -Wl,--build-id=none -Wl,-T,${DOS_LINKER_SCRIPT})

# The start-up, the process services and the argument list of every .COM,
# the test tools' too (cmake/sources.cmake).
set(DOS_RUNTIME_SOURCES ${PICKMENU_DOS_RUNTIME_SOURCES})

# add_dos_program(target FILE.COM source...): builds DOS_OUTPUT_DIR/FILE.COM.
# Each program compiles its own objects, so that no two targets share an
# output file.
function(add_dos_program target com_name)
  set(objects)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    set(object ${DOS_OUTPUT_DIR}/objects/${target}/${relative}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${object_dir})
    if(source MATCHES "\\.S$")
      set(flags -m16)
    else()
      set(flags ${DOS_CXX_FLAGS})
    endif()
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_CXX_COMPILER} ${flags} -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "Compiling ${relative} for DOS"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(com ${DOS_OUTPUT_DIR}/${com_name})
  add_custom_command(OUTPUT ${com}
    COMMAND ${CMAKE_CXX_COMPILER} ${DOS_LINK_FLAGS} -Wl,-Map,${com}.map ${objects} -o ${com}
    DEPENDS ${objects} ${DOS_LINKER_SCRIPT}
    COMMENT "Linking ${com_name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${com})
endfunction()

add_dos_program(pickmenu_dos PICKMENU.COM
  ${DOS_RUNTIME_SOURCES} ${PICKMENU_CORE_SOURCES} ${PICKMENU_DOS_SOURCES})
