// How the keyboard moves through a result's page, whose entries are built only while in
// sight. Tab and Shift+Tab go from group to group in reading order: the save buttons, the
// severity chips, the finding cards, the table's controls, the table's rows. Inside the cards
// or the rows, Up and Down, Page Up and Page Down, Home and End go from entry to entry; the
// entry reached is built and scrolled into view, however far down the list it is.
pragma ComponentBehavior: Bound

import QtQuick
import Tallyvane

QtObject {
    id: pageFocus

    required property ListView page
    required property PageListModel entries

    // The groups in reading order. The entries of controls move the focus inside themselves
    // by the focus chain; the lists take it one entry at a time.
    readonly property var groups: ["overview", "findingsHead", "finding", "tableHead", "row"]
    readonly property var lists: ["finding", "row"]
    // The entry of each list that had the focus last, by kind: Tab comes back to it.
    property var lastEntry: ({})
    // What had the keyboard focus before the item that has it now.
    property Item lastFocused: null

    // A new result: Tab enters its lists at their first entries.
    function forget(): void { lastEntry = {} }

    // Gives the keyboard focus to entry `at` of the list `kind`, or the nearest one there is,
    // built and brought into view first; false when the list is empty.
    function focusEntry(kind: string, at: int, reason: int): bool {
        const count = entries.countOfKind(kind)
        if (count === 0) return false
        const index = Math.max(0, Math.min(count - 1, at))
        const row = entries.indexOfKind(kind) + index
        page.positionViewAtIndex(row, ListView.Contain)
        const entry = page.itemAtIndex(row)
        if (!entry) return false
        lastEntry[kind] = index
        entry.takeFocus(reason)  // qmllint disable
        return true
    }

    // Answers a key pressed on entry `at` of the list `kind`, an entry `height` high; true
    // when the key moved the focus.
    function entryKey(event: KeyEvent, kind: string, at: int, height: real): bool {
        const inSight = Math.max(1, Math.floor(page.height / Math.max(1, height)) - 1)
        const count = entries.countOfKind(kind)
        switch (event.key) {
        case Qt.Key_Up: return focusEntry(kind, at - 1, Qt.OtherFocusReason)
        case Qt.Key_Down: return focusEntry(kind, at + 1, Qt.OtherFocusReason)
        case Qt.Key_PageUp: return focusEntry(kind, at - inSight, Qt.OtherFocusReason)
        case Qt.Key_PageDown: return focusEntry(kind, at + inSight, Qt.OtherFocusReason)
        case Qt.Key_Home: return focusEntry(kind, 0, Qt.OtherFocusReason)
        case Qt.Key_End: return focusEntry(kind, count - 1, Qt.OtherFocusReason)
        case Qt.Key_Tab: return step(true)
        case Qt.Key_Backtab: return step(false)
        }
        return false
    }

    // Moves the focus from the group that has it to the next one (`forward`) or the one
    // before; past the last group (or before the first) it leaves the page. Inside an entry
    // of controls it leaves the focus chain to move on while the chain stays in the entry.
    // False when the key is left to the focus chain.
    function step(forward: bool): bool {
        const focused = page.Window.activeFocusItem
        const from = entryIndexOf(focused)
        if (from < 0) return false
        const kind = entries.kindAt(from)
        if (!lists.includes(kind)) {
            const next = focused.nextItemInFocusChain(forward)
            if (next && next !== focused && entryIndexOf(next) === from) return false
        }
        const group = groups.indexOf(kind)
        for (let at = group + (forward ? 1 : -1); at >= 0 && at < groups.length; at += forward ? 1 : -1) {
            if (enter(groups[at], forward)) return true
        }
        return leave(focused, forward) || enterFirst(forward)
    }

    // Gives the focus to the group `kind`: its first control (or with `forward` false its
    // last), or for a list the entry that had it last.
    function enter(kind: string, forward: bool): bool {
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason
        if (lists.includes(kind)) return focusEntry(kind, lastEntry[kind] ?? 0, reason)
        const row = entries.indexOfKind(kind)
        if (row < 0) return false
        page.positionViewAtIndex(row, ListView.Contain)
        const entry = page.itemAtIndex(row)
        return entry ? focusInside(entry, forward) : false
    }

    // The first group of the page that takes the focus (with `forward` false, the last).
    function enterFirst(forward: bool): bool {
        const order = forward ? groups : groups.slice().reverse()
        return order.some(kind => enter(kind, forward))
    }

    // Gives the focus to the first control outside the page along the focus chain from `from`.
    function leave(from: Item, forward: bool): bool {
        // The chain is a ring, which `from` need not be part of (a card is reached by keys only).
        const first = from.nextItemInFocusChain(forward)
        for (let item = first; item; item = item.nextItemInFocusChain(forward)) {
            if (!isWithin(item, page)) {
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return true
            }
            if (item.nextItemInFocusChain(forward) === first || item === from) break
        }
        return false
    }

    // Tab from outside the page enters it at its first group, Shift+Tab at its last: the
    // focus chain of the built entries follows the order they were built in, not the page's.
    function focusMoved(item: Item): void {
        const before = lastFocused
        lastFocused = item
        if (!item || !before || !page.visible || isWithin(before, page) || !isWithin(item, page)) return
        if (before.nextItemInFocusChain(true) === item) enterFirst(true)
        else if (before.nextItemInFocusChain(false) === item) enterFirst(false)
    }

    // The page row of the entry that holds `item`; -1 when it is not in the page.
    function entryIndexOf(item: Item): int {
        for (let entry = item; entry; entry = entry.parent) {
            if (entry.parent === page.contentItem) return page.indexAt(entry.x, entry.y + 1)
        }
        return -1
    }

    // Gives the keyboard focus to the first control of `entry`, or with `forward` false its last.
    function focusInside(entry: Item, forward: bool): bool {
        const controls = []
        for (let item = entry.nextItemInFocusChain(true); item && item !== controls[0] && isWithin(item, entry);
             item = item.nextItemInFocusChain(true))
            controls.push(item)
        if (controls.length === 0) return false
        controls[forward ? 0 : controls.length - 1].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    // Whether `item` is `ancestor` or inside it.
    function isWithin(item: Item, ancestor: Item): bool {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === ancestor) return true
        }
        return false
    }
}
