#!/bin/sh
# Runs a test program under a private D-Bus session with an unlocked Secret Service keyring,
# in a HOME of its own, so no user's keyring is ever touched. When the keyring cannot be set
# up, the program still runs, told why in TALLYVANE_KEYRING_UNAVAILABLE, and skips.
# With --no-collection the Secret Service runs without any keyring, as on a desktop where the
# first write would ask for a new keyring's password; the program is told so in
# TALLYVANE_KEYRING_NO_COLLECTION.
#   run_with_keyring.sh [--no-collection] <test program> [arguments]
set -u

unlock=yes
if [ "${1:-}" = "--no-collection" ]; then
    unlock=no
    shift
fi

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
UNLOCK="$unlock" dbus-run-session -- sh -c '
    if [ "$UNLOCK" = no ]; then
        if gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1; then
            export TALLYVANE_KEYRING_NO_COLLECTION=1
        else
            export TALLYVANE_KEYRING_UNAVAILABLE="gnome-keyring-daemon could not start"
        fi
    elif ! printf %s pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; then
        export TALLYVANE_KEYRING_UNAVAILABLE="gnome-keyring-daemon could not start an unlocked keyring"
    fi
    exec "$@"' keyring-session "$@"
