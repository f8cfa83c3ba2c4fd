#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual display and a private session bus that
# starts only the accessibility bus (and, with --portal, the fake desktop portal of
# fake_portal.py), so that nothing of the machine's own desktop (keyring, settings) answers.
#   tests/desktop/private_desktop.sh [--portal <colour scheme>] <command> [arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/services" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp /usr/share/dbus-1/services/org.a11y.Bus.service "$scratch/services/"

portal=""
if [[ "${1:-}" == "--portal" ]]; then
  portal=$2
  shift 2
fi

cat > "$scratch/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$scratch</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$scratch/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/home/.config"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
# The fake portal, when asked for, runs on the bus beside the command and ends with it; the
# command starts once the portal has its name on the bus.
inner='set -e
if [[ -n "$1" ]]; then
  /usr/bin/python3 "$2/fake_portal.py" "$1" & portal=$!
  trap "kill $portal 2> /dev/null || true" EXIT
  for _ in $(seq 100); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
      org.freedesktop.portal.Desktop 2> /dev/null | grep -q true && break
    sleep 0.05
  done
fi
shift 2
"$@"'
xvfb-run -a -s "-screen 0 1600x900x24" \
  dbus-run-session --config-file="$scratch/session.conf" -- \
  bash -c "$inner" inner "$portal" "$here" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
