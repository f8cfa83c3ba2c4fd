// Brings the interface into a named state for the screenshot script (scripts/screenshots),
// which sets TALLYVANE_SCREENSHOT_STATE to steps separated by commas:
//   narrow   the window 720 logical pixels wide
//   menu     the header's "More" menu open (with narrow)
//   results  "Sample", then the run button, as a user presses them
//   table    with results: the list scrolled to its end, the result table
//   many     with results: the payrolls named by TALLYVANE_SCREENSHOT_FILES ("previous;current")
//            picked in place of "Sample"
// Once the state is drawn, the line "tallyvane: screenshot ready" goes to standard output.
// Without the variable nothing happens.
#pragma once

class QQuickView;

namespace tallyvane {

class ReviewAdapter;

inline constexpr const char* kScreenshotStateVariable = "TALLYVANE_SCREENSHOT_STATE";
inline constexpr const char* kScreenshotFilesVariable = "TALLYVANE_SCREENSHOT_FILES";

void prepareScreenshotState(QQuickView& view, ReviewAdapter& review);

}  // namespace tallyvane
