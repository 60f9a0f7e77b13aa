# What a user gets: the installed program and its manual page, the Debian
# package, and the tool that draws the README's picture (tests/shell checks
# them all).

include(GNUInstallDirs)

install(TARGETS pickmenu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/pickmenu.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pickmenu)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "pickmenu maintainers <pickmenu@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pop-up menu for shell scripts that answers with its exit code")
set(CPACK_PACKAGE_DESCRIPTION "pickmenu draws a framed box with a shadow at a given spot of the terminal,
lets the user pick one of 2 to 10 options with the keyboard and hands the
choice back as the exit code, for scripts to branch on.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The static program needs no other package; a dynamic one names its libraries.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(NOT PICKMENU_STATIC)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
include(CPack)

# Turns what tmux shows into the README's picture.
add_executable(pane_to_svg ${PROJECT_SOURCE_DIR}/tools/pane_to_svg.cpp)
