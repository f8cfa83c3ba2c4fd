#!/bin/sh
# Runs a test program under a private D-Bus session with an unlocked Secret Service keyring,
# in a HOME of its own, so no user's keyring is ever touched. When the keyring cannot be set
# up, the program still runs, told why in TALLYVANE_KEYRING_UNAVAILABLE, and skips.
#   run_with_keyring.sh <test program> [arguments]
set -u

if ! command -v dbus-run-session >/dev/null 2>&1; then
    TALLYVANE_KEYRING_UNAVAILABLE="dbus-run-session is not installed (Debian package dbus-daemon)" exec "$@"
fi
if ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
    TALLYVANE_KEYRING_UNAVAILABLE="gnome-keyring-daemon is not installed (Debian package gnome-keyring)" exec "$@"
fi

home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -m 700 "$home/runtime"

HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
dbus-run-session -- sh -c '
    if ! printf %s pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
        export TALLYVANE_KEYRING_UNAVAILABLE="gnome-keyring-daemon could not start an unlocked keyring"
    fi
    exec "$@"' keyring-session "$@"
