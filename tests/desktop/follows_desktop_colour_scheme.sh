#!/usr/bin/env bash
# The real program follows the desktop's colour scheme from the desktop portal (a fake one,
# fake_portal.py): dark from the start when the desktop prefers dark, light once the desktop
# switches to light while it runs, and dark again. Read from the colour of the empty results
# area on the screen.
#   tests/desktop/private_desktop.sh --portal 1 tests/desktop/follows_desktop_colour_scheme.sh <quenmoor>
set -euo pipefail

program=$1
scratch=$(mktemp -d)
LANGUAGE=en LANG=C.UTF-8 "$program" > "$scratch/log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true; rm -rf "$scratch"' EXIT

# The colour of a point of the results area (the window opens at the top left, 1280 x 720).
colour() {
  import -window root -crop 1x1+1000+400 -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
# Waits up to ten seconds for the point to show `expected`.
expect() {
  local expected=$1 what=$2 seen=""
  for _ in $(seq 100); do
    seen=$(colour)
    [[ "$seen" == "$expected" ]] && { echo "$what: $seen"; return 0; }
    # Before the dark theme's first frame, no light one.
    if [[ "$what" == "dark from the start" && "$seen" == "#F4F9FB" ]]; then
      echo "FAIL: a light frame came before the dark theme" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "FAIL: $what: the results area shows $seen, not $expected" >&2
  cat "$scratch/log" >&2
  exit 1
}
switch() {
  gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop \
    -m org.tallyvane.FakePortal.SetColourScheme "$1" > /dev/null
}

expect "#0B1418" "dark from the start"
switch 2
expect "#F4F9FB" "light after the desktop switched to light"
switch 1
expect "#0B1418" "dark again"
echo "PASS"
