# Cross-compiling the POSIX program for 64-bit ARM Linux with clang, over
# Debian's cross C library and C++ headers (libc6-dev-arm64-cross,
# libstdc++-12-dev-arm64-cross) and linked by binutils-aarch64-linux-gnu.
# Unlike g++-aarch64-linux-gnu, these install beside g++-multilib.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# Only the C library is linked where the program needs nothing else.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--as-needed)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
