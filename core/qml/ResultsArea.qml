pragma ComponentBehavior: Bound
// Where the results view sits: beside the form when wide, on the results screen when narrow.
import QtQuick
import Tallyvane

Item {
    objectName: "resultsArea"
}
