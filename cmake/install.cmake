# What `cmake --install` puts in place: the program, its manual page and the
# licence; and the tool that draws the README's picture. The release files,
# the Debian packages among them, come from cmake/release.cmake.

include(GNUInstallDirs)

install(TARGETS pickmenu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/pickmenu.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Turns what tmux shows into the README's picture.
add_executable(pane_to_svg ${PROJECT_SOURCE_DIR}/tools/pane_to_svg.cpp)
target_include_directories(pane_to_svg PRIVATE ${PROJECT_SOURCE_DIR})
