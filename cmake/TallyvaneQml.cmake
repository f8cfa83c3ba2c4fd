# tallyvane_add_qml_files(<name> <QML files...>): adds QML files of the calling folder to the
# application library's QML module, `app`; <name> names the folder's part ("results").
#
# Qt 6.4 writes the rules that copy and compile the files into the calling folder, but hands
# their outputs to the module's helper target, app_tooling, which lives in the folder that
# made the module. CMake runs a rule only for a target of its own folder, so a fresh build
# would find no rule for them; a target here that depends on the outputs gives them one.
function(tallyvane_add_qml_files name)
  set(earlier "")
  if(TARGET app_tooling)
    get_target_property(earlier app_tooling SOURCES)
  endif()
  qt_target_qml_sources(app QML_FILES ${ARGN})
  get_target_property(outputs app_tooling SOURCES)
  if(earlier)
    list(REMOVE_ITEM outputs ${earlier})
  endif()
  add_custom_target(app_qml_${name} DEPENDS ${outputs})
  add_dependencies(app app_qml_${name})
endfunction()
