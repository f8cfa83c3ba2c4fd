#!/usr/bin/python3
"""A stand-in for the XDG desktop portal's Settings, holding only the desktop's colour scheme
(org.freedesktop.appearance color-scheme), on the session bus.

    fake_portal.py <scheme>     0 no preference, 1 dark, 2 light

While it runs, `gdbus call --session -d org.freedesktop.portal.Desktop
-o /org/freedesktop/portal/desktop -m org.tallyvane.FakePortal.SetColourScheme 2` switches the
scheme and announces the change (SettingChanged), as the portal does when the user switches.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, group, key):
        if group != APPEARANCE or key != "color-scheme":
            raise dbus.exceptions.DBusException("Requested setting not found",
                                                name="org.freedesktop.portal.Error.NotFound")
        # Wrapped twice, as the portal of Debian 12 answers.
        return dbus.UInt32(self.scheme, variant_level=2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, group, key, value):
        pass

    @dbus.service.method("org.tallyvane.FakePortal", in_signature="u", out_signature="")
    def SetColourScheme(self, scheme):
        self.scheme = scheme
        self.SettingChanged(APPEARANCE, "color-scheme", dbus.UInt32(scheme, variant_level=1))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, int(sys.argv[1]))
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
