# The Debian package for lab machines: everything `cmake --install` puts in
# place, under /usr, with the shared-library dependencies found by
# dpkg-shlibdeps and the run-time pieces it cannot see declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LR1_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${LR1_DEVELOPERS}")
set(CPACK_PACKAGE_CONTACT "${LR1_PACKAGE_MAINTAINER}")
if(LR1_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LR1_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for the layout of an electronic block")
# The long description under that synopsis; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A desktop program (Russian interface) for the first laboratory work in the
design of electronic equipment: it lays a block out over the standard
printed-board sizes and housings, rates the variants by mass, volume and
failure intensity, and explains every computed value step by step.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time only, so dpkg-shlibdeps cannot see it: the fonts
# that the program's font mapping resolves to, and Qt's SVG image plugin, which
# draws the wizard's pictures. The plugin came with libqt6svg6 up to Debian 12
# and is the package qt6-svg-plugins from Debian 13 on, whose libqt6svg6 no
# longer holds it; the one line installs on both releases.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)")
set(CPACK_STRIP_FILES ON)
# A plain strip keeps the compiler's notes (.comment, .note) in the programs;
# Debian's own packages leave them out. This runs after every other install
# rule, on the programs installed just before.
install(CODE "set(lr1_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
      set(file "$ENV{DESTDIR}${installed}")
      file(READ "${file}" magic LIMIT 4 HEX)
      if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${lr1_strip}" --remove-section=.comment --remove-section=.note "${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])
include(CPack)
