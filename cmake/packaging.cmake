# The Debian package. `cpack -G DEB` in the build folder turns the install rules into
# brevant_<version>_<architecture>.deb: both programs, the desktop entry, icons, metainfo, help and manual
# pages, the bash completion, README and LICENSE.
if(NOT BUILD_GUI)
  return()
endif()

set(BREVANT_MAINTAINER "The Brevant developers <maintainers@brevant.example.org>" CACHE STRING
    "Maintainer field of the Debian package")

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevant)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevant)
set(CPACK_PACKAGE_VENDOR "The Brevant developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculate how to prepare a laboratory solution")
set(CPACK_PACKAGE_DESCRIPTION
    "Brevant tells you how to prepare a laboratory solution: name the solute by its formula, pick it from a
table of 176 common compounds or give a name and a molar mass, choose what it comes from (a solid, a
stock solution, a solid in a second solution, two solutions mixed), enter the final volume and the
concentration in any of 20 units, and Brevant gives the mass to weigh or the volumes to measure, the
approximate volume of water and a laboratory report that can be saved, printed or copied.
.
The package holds the desktop program brevant and the command-line tool brevant-calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREVANT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BREVANT_HOME_URL}")
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins are loaded at run time, so no library
# dependency names them, and without them the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Arial's metric twin for the form's layout; xdg-open for the help pages and the home page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")
include(CPack)
