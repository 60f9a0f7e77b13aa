# The flags that every build of the program shares, host, DOS and Windows
# alike: a warning is an error, and the product code runs without exceptions
# or RTTI (the tests, on GoogleTest, need both and take only the warnings).
set(PICKMENU_WARNING_FLAGS -Wall -Wextra -Werror)
set(PICKMENU_CODE_FLAGS -fno-exceptions -fno-rtti)
# The POSIX program asks for nothing beyond POSIX.1-2008 (and the terminal
# ioctls every Unix has), so that it builds on macOS (cmake/zig.cmake) as on
# Linux; g++ asks for every GNU extension unless told not to.
set(PICKMENU_POSIX_FLAGS -U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L)
# macOS's headers hide what POSIX leaves out once _POSIX_C_SOURCE is set,
# SIGWINCH and SIGIO among it (sys/signal.h); _DARWIN_C_SOURCE shows them
# again. The Linux builds keep the program to POSIX. A call newer than the
# oldest macOS built for (-target ...-macos.11.0) is an error, not a crash
# on the user's Mac.
if(APPLE)
  list(APPEND PICKMENU_POSIX_FLAGS -D_DARWIN_C_SOURCE -Wunguarded-availability)
endif()
