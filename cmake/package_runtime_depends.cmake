# Run by cpack: adds to the Debian package's dependencies the packages that hold what the
# program loads by name at run time, which dpkg-shlibdeps cannot see in the binaries: the QML
# modules the screens import (found by Qt's qmlimportscanner) and the files named in
# CPACK_TALLYVANE_LOADED_FILES. Each is traced to its package with `dpkg -S`.

# The package that holds `path`; fails the packaging when no installed package does.
function(owning_package path out)
  execute_process(COMMAND dpkg -S "${path}" OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "No installed package holds ${path}: install the package the program needs")
  endif()
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  string(REGEX REPLACE ":[a-z0-9]+$" "" owner "${owner}")
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

set(roots "")
foreach(root ${CPACK_TALLYVANE_QML_ROOTS})
  if(EXISTS "${root}")
    list(APPEND roots -rootPath "${root}")
  endif()
endforeach()
execute_process(COMMAND "${CPACK_TALLYVANE_QMLIMPORTSCANNER}" ${roots} -importPath "${CPACK_TALLYVANE_QML_IMPORT_PATH}"
                OUTPUT_VARIABLE imports RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed (${status})")
endif()

set(needed "")
string(JSON count LENGTH "${imports}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  # Modules Qt does not have on this system (other platforms' styles, our own) have no path.
  string(JSON path ERROR_VARIABLE missing GET "${imports}" ${index} path)
  if(missing OR NOT EXISTS "${path}/qmldir")
    continue()
  endif()
  owning_package("${path}/qmldir" owner)
  list(APPEND needed "${owner}")
endforeach()
foreach(file ${CPACK_TALLYVANE_LOADED_FILES})
  owning_package("${file}" owner)
  list(APPEND needed "${owner}")
endforeach()
list(REMOVE_DUPLICATES needed)
list(SORT needed)
list(JOIN needed ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
