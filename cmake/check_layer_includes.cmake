# Fails when a file of a layer includes a project header from a folder the layer may not see.
# Run by tallyvane_check_includes with -DRULES=<file setting LAYER, VISIBLE, FILES> -DSTAMP=<file>.
cmake_minimum_required(VERSION 3.25)
include(${RULES})

set(project_folders cli compare core import results shell host tests bench fuzz)
set(failures "")
foreach(file ${FILES})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" header "${line}")
    string(FIND "${header}" "/" slash REVERSE)
    if(slash LESS 0)
      continue()  # a header beside the file
    endif()
    string(SUBSTRING "${header}" 0 ${slash} folder)
    string(REGEX REPLACE "/.*$" "" top "${folder}")
    if(NOT top IN_LIST project_folders)
      continue()  # a library's header
    endif()
    if(NOT folder IN_LIST VISIBLE)
      list(APPEND failures "  ${file}: includes \"${header}\"")
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n" listed "${failures}")
  message(FATAL_ERROR "${LAYER} may include only from ${VISIBLE}; these reach elsewhere:\n${listed}")
endif()
file(TOUCH ${STAMP})
