# Building the POSIX program on musl (Debian's musl-tools) with the host's
# g++. The program uses only the header part of the C++ library, so it
# compiles against libstdc++'s headers over musl's, and links as a C
# program through musl-gcc, with no C++ library at all.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER g++)
execute_process(COMMAND g++ -dumpversion OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
# libstdc++'s headers, configured for glibc, test glibc's version macro;
# musl has none, and no glibc feature is wanted.
set(CMAKE_CXX_FLAGS_INIT
  "-nostdinc -isystem /usr/include/c++/${gcc_version} -isystem /usr/include/x86_64-linux-gnu/c++/${gcc_version} -isystem ${gcc_include} -isystem /usr/include/x86_64-linux-musl '-D__GLIBC_PREREQ(major,minor)=0'")
set(CMAKE_CXX_LINK_EXECUTABLE
  "musl-gcc <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
