# The results view's QML files, relative to the top folder, which adds them to the application
# library's module where it makes the module: Qt builds compiled QML only by rules of that
# folder. Their place in the resources names the folder: qrc:/Tallyvane/results/qml/<file>.
set(TALLYVANE_RESULTS_QML
  CountLine EmptyState FindingCard FindingEntry FindingsHead MetricCard MetricGrid NoticeList OutputButton
  OutputButtons PageFocus ReplaceQuestion ResultRow ResultStyle ResultsOverview ResultsPage ResultsView SaveDialog
  SaveFileDialog SearchBox SectionHeading SeverityChip SeverityChips SideRow SidewaysBar SummaryText TableChooser
  TableColumns TableEnd
  TableHead TableHeaderRow TableHeading
)
list(TRANSFORM TALLYVANE_RESULTS_QML PREPEND results/qml/)
list(TRANSFORM TALLYVANE_RESULTS_QML APPEND .qml)
