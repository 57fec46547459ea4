# The Debian package for lab machines: everything `cmake --install` puts in
# place, under /usr, with the shared-library dependencies found by
# dpkg-shlibdeps and the run-time pieces it cannot see declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME konstr-lr1)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KonstrLR1 developers")
# Whoever builds the package for a lab names themselves here.
set(LR1_PACKAGE_MAINTAINER "KonstrLR1 developers <konstrlr1@localhost>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${LR1_PACKAGE_MAINTAINER}")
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
# that the program's font mapping resolves to. Qt's SVG image plugin, which
# draws the wizard's pictures, comes with libqt6svg6, which the program links
# for the report's drawings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
