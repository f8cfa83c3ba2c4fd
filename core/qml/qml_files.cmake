# The main screen's QML files, relative to the top folder, which adds them to the application
# library's module where it makes the module: Qt builds compiled QML only by rules of that
# folder. Their place in the resources names the folder: qrc:/Tallyvane/core/qml/<file>.
set(TALLYVANE_MAIN_SCREEN_QML
  DropDownEditor ErrorBox FieldOutline FileCard FormButton FormCard FormPanel HeaderBar
  MainScreen MoreMenu NumberEditor OptionEditor OptionsCard OverflowMenuButton PickDialog PrivacyNote
  ResultsArea ResultsScreen RunButton StepDisc ToolAction ToolActionButton
)
list(TRANSFORM TALLYVANE_MAIN_SCREEN_QML PREPEND core/qml/)
list(TRANSFORM TALLYVANE_MAIN_SCREEN_QML APPEND .qml)
