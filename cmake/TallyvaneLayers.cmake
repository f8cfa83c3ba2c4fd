# The toolkit-free code is built as one static library per layer. A layer sees the headers of
# its own folder and of the layers it builds on, nothing above: every build checks the
# includes of each layer's folder, so an include that reaches up fails the build.
#
#   tallyvane_add_layer(<name> FOLDER <folder> [DEPENDS <layers...>] [LIBRARIES <libraries...>]
#                       SOURCES <files...>)
#   tallyvane_check_includes(<target> FOLDER <folder> DEPENDS <layers...>)
#
# The layers, lowest first, are listed in the global property TALLYVANE_LAYERS.
#
# The Qt halves of the application library sit above every toolkit-free layer and are
# ordered among themselves, as the screens nest. A Qt half sees every toolkit-free layer, its
# own folders and the Qt halves declared before it; the build checks their includes the same
# way. Declared lowest first, once every toolkit-free layer is declared:
#
#   tallyvane_add_qt_half(<name> TARGET <target> FOLDERS <folders...> [ALSO_SEES <folders...>])

set(TALLYVANE_INCLUDE_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

# The folders a layer may include from: its own and those of every layer below it.
function(_tallyvane_visible_folders out folder)
  set(visible ${folder})
  foreach(dependency ${ARGN})
    get_property(below GLOBAL PROPERTY TALLYVANE_LAYER_FOLDERS_${dependency})
    if(NOT below)
      message(FATAL_ERROR "${dependency} is not a layer, or is declared after a layer that builds on it")
    endif()
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set(${out} ${visible} PARENT_SCOPE)
endfunction()

# Checks the includes of every *.h and *.cpp directly in `FOLDERS` against `VISIBLE` each
# time `target` is built; `check` names the check.
function(_tallyvane_check_folders check target)
  cmake_parse_arguments(CHECK "" "" "FOLDERS;VISIBLE" ${ARGN})
  set(files "")
  foreach(folder ${CHECK_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(rules ${CMAKE_CURRENT_BINARY_DIR}/${check}.include-rules.cmake)
  file(CONFIGURE OUTPUT ${rules} CONTENT "set(LAYER \"${check}\")\nset(VISIBLE \"${CHECK_VISIBLE}\")\nset(FILES \"${files}\")\n")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${check}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${stamp} -P ${TALLYVANE_INCLUDE_CHECK_SCRIPT}
    DEPENDS ${files} ${rules} ${TALLYVANE_INCLUDE_CHECK_SCRIPT}
    COMMENT "Checking that ${check} includes only its own and lower layers"
    VERBATIM)
  add_custom_target(${check}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${check}_includes)
endfunction()

function(tallyvane_check_includes target)
  cmake_parse_arguments(CHECK "" "FOLDER" "DEPENDS" ${ARGN})
  _tallyvane_visible_folders(visible ${CHECK_FOLDER} ${CHECK_DEPENDS})
  _tallyvane_check_folders(${target} ${target} FOLDERS ${CHECK_FOLDER} VISIBLE ${visible})
endfunction()

function(tallyvane_add_qt_half name)
  cmake_parse_arguments(HALF "" "TARGET" "FOLDERS;ALSO_SEES" ${ARGN})
  get_property(layers GLOBAL PROPERTY TALLYVANE_LAYERS)
  set(visible ${HALF_FOLDERS} ${HALF_ALSO_SEES})
  foreach(layer ${layers})
    get_property(folders GLOBAL PROPERTY TALLYVANE_LAYER_FOLDERS_${layer})
    list(APPEND visible ${folders})
  endforeach()
  get_property(below GLOBAL PROPERTY TALLYVANE_QT_FOLDERS)
  list(APPEND visible ${below})
  list(REMOVE_DUPLICATES visible)
  _tallyvane_check_folders(${name} ${HALF_TARGET} FOLDERS ${HALF_FOLDERS} VISIBLE ${visible})
  set_property(GLOBAL APPEND PROPERTY TALLYVANE_QT_FOLDERS ${HALF_FOLDERS})
endfunction()

function(tallyvane_add_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER" "DEPENDS;LIBRARIES;SOURCES" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS} ${LAYER_LIBRARIES})
  # The layers are linked into the shared application library as well.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  tallyvane_check_includes(${name} FOLDER ${LAYER_FOLDER} DEPENDS ${LAYER_DEPENDS})
  _tallyvane_visible_folders(visible ${LAYER_FOLDER} ${LAYER_DEPENDS})
  set_property(GLOBAL PROPERTY TALLYVANE_LAYER_FOLDERS_${name} ${visible})
  set_property(GLOBAL APPEND PROPERTY TALLYVANE_LAYERS ${name})
endfunction()
