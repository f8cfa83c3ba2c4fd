#!/usr/bin/python3
"""The real program as a screen-reader user drives it, read over the accessibility bus
(AT-SPI): load the samples, run the check, Tab into the findings and step through all seven
with the Down key. Each finding must take the focus (a focus event over AT-SPI) and name
itself with its severity, title, detail and place in the list. Then the "Low" chip: the
screen reader must hear only the one finding it leaves, and never the table chooser, which a
single table does not show.

    results_walk.py <quenmoor> [<screenshot folder>]

Run it on a private desktop: tests/desktop/private_desktop.sh results_walk.py <quenmoor>.
With a screenshot folder it also takes pictures of the focused states there.
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TAB, DOWN = 0xFF09, 0xFF54
FINDINGS = [
    "High: E-03 Lio Marsh: Bank account changed",
    "High: E-01 Mira Castell: Bank account shared with E-06 Sela Brandt",
    "High: E-06 Sela Brandt: Bank account shared with E-01 Mira Castell",
    "Medium: E-06 Sela Brandt: New on payroll",
    "Medium: E-07 Ulla Fenn: New on payroll",
    "Medium: E-02 Tobin Reyes: Gross pay up 20.0%",
    "Low: E-04 Ines Valko: No longer on payroll",
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver its events for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    fail("no " + what + " within %d s" % seconds)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == name:
            return app
    return None


def find_node(root, test, limit=4000):
    """The first node under `root`, breadth first, for which `test` holds."""
    queue, seen = [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        try:
            if test(node):
                return node
            queue.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        except GLib.Error:
            continue
    return None


def button(app, name):
    return find_node(app, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == name)


def press(node):
    node.do_action(0)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    pump(0.25)


def main():
    program = sys.argv[1]
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en", LANG="C.UTF-8", LC_ALL="")
    log = tempfile.TemporaryFile()
    host = subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        walk(host, pictures)
    finally:
        host.terminate()
        host.wait(10)


def walk(host, pictures):
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            source = event.source
            focused.append((source.get_role(), source.get_name(), source.get_description()))

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")

    # A loaded machine may take a while to start the program and its accessibility bridge.
    app = wait_for("application on the accessibility bus", lambda: application("Quenmoor"), seconds=60)
    press(wait_for('"Sample" button', lambda: button(app, "Sample")))
    run = wait_for('"Check payroll" button', lambda: button(app, "Check payroll"))
    # The run button refuses a press until both samples are read (its enabled state is not
    # exposed): press until the findings come.
    def findings_shown():
        press(run)
        pump(0.3)
        return find_node(app, lambda n: n.get_role() == Atspi.Role.LIST_ITEM and n.get_name() == FINDINGS[0])
    wait_for("findings after the check", findings_shown)

    # The window takes the keys: a click on its title.
    title = wait_for("title", lambda: find_node(app, lambda n: n.get_name() == "Tallyvane"))
    box = title.get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    pump(0.3)

    # Tab until a finding takes the focus: through the header, the form and the result's
    # buttons and chips.
    del focused[:]
    for _ in range(40):
        key(TAB)
        if focused and focused[-1][0] == Atspi.Role.LIST_ITEM:
            break
    else:
        fail("Tab never reached a finding; the focus went through: %s" % [f[1] for f in focused])
    print("Tab reached the findings through: " + " > ".join(f[1] or "(%s)" % f[0].value_nick for f in focused[:-1]))
    shoot(pictures, "focus-first-finding")

    heard = [focused[-1]]
    for _ in FINDINGS[1:]:
        del focused[:]
        key(DOWN)
        if not focused:
            fail("Down after %r brought no focus event" % heard[-1][1])
        heard.append(focused[-1])
    shoot(pictures, "focus-last-finding")

    for at, (role, name, description) in enumerate(heard):
        print("focus: %s | %s" % (name, description))
        expected_place = "Finding %d of %d" % (at + 1, len(FINDINGS))
        if role != Atspi.Role.LIST_ITEM or name != FINDINGS[at] or not description.endswith(expected_place):
            fail("finding %d was announced as %r, %r (%s), not %r ... %r"
                 % (at + 1, name, description, role.value_nick, FINDINGS[at], expected_place))
    print("all %d findings announced on focus, in order" % len(FINDINGS))

    press(wait_for('"Low 1" chip', lambda: button(app, "Low 1")))
    pump(0.5)
    heard_cards = [node.get_name() for node in shown_nodes(app) if node.get_role() == Atspi.Role.LIST_ITEM]
    if heard_cards != [FINDINGS[-1]]:
        fail("with the Low filter the screen reader hears the cards %s" % heard_cards)
    chooser = find_node(app, lambda n: (n.get_name() or "").startswith("Changes ("))
    if chooser:
        fail("the screen reader hears a table chooser: %r" % chooser.get_name())
    print("PASS: with the Low filter only %r is heard, and no table chooser" % heard_cards[0])


def shown_nodes(root):
    """Every node under `root` that is showing, with what it holds."""
    found, queue = [], [root]
    while queue:
        node = queue.pop(0)
        try:
            if node is not root and not node.get_state_set().contains(Atspi.StateType.VISIBLE):
                continue
            found.append(node)
            queue.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        except GLib.Error:
            continue
    return found


def shoot(folder, name):
    if folder:
        pump(0.5)
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], check=True)


if __name__ == "__main__":
    main()
