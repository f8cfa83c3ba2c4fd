# The frame's QML files, relative to the top folder, which adds them to the application
# library's module where it makes the module: Qt builds compiled QML only by rules of that
# folder. Their place in the resources names the folder: qrc:/Tallyvane/shell/qml/<file>.
set(TALLYVANE_FRAME_QML
  AppIcon Application I18n LanguageButton LanguageMenu MessageBar ProductMark Theme TransientMessages UpdateButton UpdateDialog
)
list(TRANSFORM TALLYVANE_FRAME_QML PREPEND shell/qml/)
list(TRANSFORM TALLYVANE_FRAME_QML APPEND .qml)
set_source_files_properties(shell/qml/I18n.qml shell/qml/Theme.qml shell/qml/TransientMessages.qml
                            PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# Qt loads every singleton of a module that a file imports, so two singletons that import
# their own module would wait for each other ("Cyclic dependency detected"). I18n imports the
# module at version 1.0, which leaves out Theme, added at 1.1; Theme may then import the
# whole module, I18n included. A further singleton must not import the module.
set_source_files_properties(shell/qml/Theme.qml PROPERTIES QT_QML_SOURCE_VERSIONS 1.1)
