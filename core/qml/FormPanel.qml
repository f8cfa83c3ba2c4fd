pragma ComponentBehavior: Bound
// The form: the tool's heading and description, a file card per input slot, the options,
// the error message, the progress indicator while busy, the run button and the privacy
// note, in one column. When the column is taller than the panel, the fields scroll and the
// foot (progress, run button, note) stays in sight at the bottom. Files chosen in the
// dialog or dropped on a card go to the controller for that card's slot.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyvane

Item {
    id: panel

    // Whether the run button takes a press: every file loaded and nothing under way.
    readonly property bool runEnabled: Review.allInputsLoaded && !Review.busy
    // Whether the keyboard shortcuts work: Ctrl+O and Ctrl+Shift+O pick the first and the
    // second file, Ctrl+Enter presses the run button.
    property bool shortcutsEnabled: true
    // Whether the form offers the way to the result (the narrow layout, with a result).
    property bool resultsOffered: false

    // The user pressed the run button.
    signal runRequested()
    // The user asked for the result.
    signal resultsRequested()

    // Opens the file dialog for the slot at `position` in the tool's order.
    function chooseAt(position: int) {
        const card = cards.itemAt(position)
        if (card)
            pick(card.slotId)  // qmllint disable
    }
    // Opens the file dialog for `slotId`, titled with the slot's label ("Previous payroll").
    function pick(slotId: string) {
        if (!pickDialog) {
            pickDialog = pickDialogType.createObject(panel, { parentWindow: panel.Window.window })
            pickDialog.picked.connect(panel.loadFile)  // qmllint disable
        }
        let label = ""
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card && card.slotId === slotId)  // qmllint disable
                label = I18n.tr(card.label)  // qmllint disable
        }
        pickDialog.pickFor(slotId, label)  // qmllint disable
    }
    Component {
        id: pickDialogType
        PickDialog {}
    }
    // Hands a chosen or dropped file to the controller: read, checked and loaded for the slot.
    function loadFile(slotId: string, fileUrl: url) {
        Review.pickFile(slotId, fileUrl)
    }


    Shortcut {
        id: pickFirstShortcut

        sequence: "Ctrl+O"
        enabled: panel.shortcutsEnabled
        onActivated: panel.chooseAt(0)
    }
    Shortcut {
        id: pickSecondShortcut

        sequence: "Ctrl+Shift+O"
        enabled: panel.shortcutsEnabled
        onActivated: panel.chooseAt(1)
    }
    Shortcut {
        id: runShortcut

        sequence: "Ctrl+Enter"
        enabled: panel.shortcutsEnabled
        onActivated: if (panel.runEnabled) panel.runRequested()
    }
    // The main Enter key; tooltips name the one above.
    Shortcut {
        sequence: "Ctrl+Return"
        enabled: panel.shortcutsEnabled
        onActivated: if (panel.runEnabled) panel.runRequested()
    }

    // Scrolls the fields so that `item`, one of their parts, is in view.
    function bringIntoView(item: Item) {
        const area = item.mapToItem(fieldArea.contentItem, 0, 0, item.width, item.height)
        if (area.y < fieldArea.contentY)
            fieldArea.contentY = Math.max(0, area.y - 16)
        else if (area.y + area.height > fieldArea.contentY + fieldArea.height)
            fieldArea.contentY = Math.max(0, Math.min(fieldArea.contentHeight - fieldArea.height,
                                                   area.y + area.height + 16 - fieldArea.height))
    }
    // A new error is brought into view once it is laid out, that is after the next frame; the
    // error of a refused run also takes the keyboard focus, so that a screen reader reads it
    // out at once. 0: nothing to do, 1: into view, 2: into view and focus.
    property int errorReveal: 0
    function showError(takeFocus: bool) {
        errorReveal = Math.max(errorReveal, takeFocus ? 2 : 1)
        panel.Window.window?.update()
    }
    Connections {
        target: panel.Window.window
        enabled: panel.errorReveal > 0
        function onFrameSwapped() {
            const takeFocus = panel.errorReveal === 2
            panel.errorReveal = 0
            if (!errorBox.visible)
                return
            panel.bringIntoView(errorBox)
            if (takeFocus)
                errorBox.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    // Keeps the control that takes the keyboard focus in view.
    Connections {
        target: panel.Window.window
        function onActiveFocusItemChanged() {
            const item = panel.Window.activeFocusItem
            let ancestor = item
            while (ancestor && ancestor !== column)
                ancestor = ancestor.parent
            if (ancestor)
                panel.bringIntoView(item)
        }
    }
    Connections {
        target: Review
        function onErrorChanged() { if (Review.error !== "") panel.showError(false) }
        function onRunFinished(succeeded: bool) { if (!succeeded) panel.showError(true) }
    }

    // The fields: as tall as they are, up to the room that the foot leaves.
    Flickable {
        id: fieldArea

        objectName: "formFields"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(contentHeight, panel.height - foot.height)
        contentWidth: width
        contentHeight: column.implicitHeight + column.anchors.topMargin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 8
            spacing: 0

            Label {
                objectName: "tagline"
                Layout.fillWidth: true
                text: I18n.tr(Review.tool.tagline)  // qmllint disable
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font.pixelSize: 22
                font.weight: Font.ExtraBold
                color: Theme.onSurface
                Accessible.role: Accessible.Heading
            }
            Label {
                objectName: "description"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: I18n.tr(Review.tool.description)  // qmllint disable
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
            }

            Repeater {
                id: cards

                model: Review.inputs

                delegate: FileCard {
                    required property int index
                    required property string slotId

                    objectName: "fileCard-" + slotId
                    Layout.fillWidth: true
                    Layout.topMargin: index === 0 ? 16 : 0
                    Layout.bottomMargin: 12
                    step: index + 1
                    shortcutText: index === 0 ? pickFirstShortcut.nativeText
                                : index === 1 ? pickSecondShortcut.nativeText : ""
                    onChooseRequested: panel.pick(slotId)
                    onFileDropped: (fileUrl) => panel.loadFile(slotId, fileUrl)
                }
            }

            OptionsCard {
                objectName: "optionsCard"
                Layout.fillWidth: true
                fields: Review.fields
            }

            ErrorBox {
                id: errorBox

                objectName: "errorBox"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: Review.error !== ""
                message: Review.error
                source: Review.errorSource ? I18n.tr(Review.errorSource) : ""
            }
        }
    }

    // Under the fields, 16 below them: the progress indicator while busy, the run button and
    // the privacy note, with 32 below the note.
    ColumnLayout {
        id: foot

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: fieldArea.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: implicitHeight + 32
        spacing: 0

        ProgressBar {
            objectName: "busyIndicator"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: Review.busy
            indeterminate: true
            Accessible.name: I18n.tr("Working")
        }

        RunButton {
            objectName: "runButton"
            Layout.fillWidth: true
            Layout.topMargin: Review.busy ? 8 : 16
            text: I18n.tr(Review.tool.actionLabel)  // qmllint disable
            enabled: panel.runEnabled
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: runShortcut.nativeText
            onClicked: panel.runRequested()
        }
        FormButton {
            objectName: "showResultsButton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: panel.resultsOffered
            text: I18n.tr("Show results")
            onClicked: panel.resultsRequested()
        }

        PrivacyNote {
            objectName: "privacyNote"
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        Item {
            Layout.fillHeight: true
        }
    }

    // The file dialog is made at the first pick.
    property QtObject pickDialog: null
}
