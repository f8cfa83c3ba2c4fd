# `make package`: a Debian package of the desktop program and the `tallyvane` command, made by
# CPack from the install rules.
#
# Its dependencies are computed, not listed by hand: dpkg-shlibdeps reads the binaries, and
# cmake/package_runtime_depends.cmake (run by cpack) adds the packages that hold what the program
# loads by name at run time: the QML modules its screens import, Qt's platform and image
# plugins, and Qt's own translations.
set(TALLYVANE_PACKAGE_MAINTAINER "Orlenwick <packages@orlenwick.example>" CACHE STRING
    "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyvane)
set(CPACK_PACKAGE_VENDOR Orlenwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALLYVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; CPack indents the rest and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "checks a payroll before it is paid
Tallyvane compares last period's payroll with this period's (CSV, TSV, TXT
or XLSX) and lists new and departed employees, pay changes over a threshold,
changed bank accounts and bank accounts shared by several employees, with
severities, figures and a summary. The result can be searched and filtered,
exported as CSV and saved as a printable HTML report. Everything stays on
the computer.

The package holds the desktop program, quenmoor, and the command-line
program, tallyvane.")
# Scripts of other languages are drawn with these fonts when the interface is not in English.
# The platform themes give the desktop's own file dialogs (GTK's, or the desktop portal's);
# without them the program shows a save dialog of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-core, fonts-noto-cjk, qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme")

if(TARGET app)
  set(CPACK_TALLYVANE_QMLIMPORTSCANNER "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}/qmlimportscanner")
  set(CPACK_TALLYVANE_QML_IMPORT_PATH "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")
  set(CPACK_TALLYVANE_QML_ROOTS "${PROJECT_SOURCE_DIR}/shell/qml;${PROJECT_SOURCE_DIR}/core/qml;${PROJECT_SOURCE_DIR}/results/qml")
  set(CPACK_TALLYVANE_LOADED_FILES
    "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so"
    "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/imageformats/libqsvg.so"
    "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_de.qm")
  set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_runtime_depends.cmake")
endif()

# The documents every Debian package carries: the copyright file and a changelog, compressed
# as Debian compresses them.
include(GNUInstallDirs)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
string(TIMESTAMP package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${CMAKE_BINARY_DIR}/package/changelog
     "${CPACK_PACKAGE_NAME} (${PROJECT_VERSION}) stable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- ${TALLYVANE_PACKAGE_MAINTAINER}  ${package_date}\n")
execute_process(COMMAND gzip -n -9 -f ${CMAKE_BINARY_DIR}/package/changelog)
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.gz host/linux/copyright DESTINATION ${package_doc_dir})

include(CPack)
