#!/bin/bash
# The real fibsum on an X server (Xvfb) with an accessibility bus: geometry as the X server
# reports it, keyboard and mouse through X, controls read and driven over AT-SPI, a screenshot.
# Usage: real_window_test.sh <fibsum executable> <output folder>
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

for tool in Xvfb xdotool xwininfo import dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing $tool: install the test packages first"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing pyatspi (python3-pyatspi)"; exit 1; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$out/xvfb.log")
read -r -t 10 display <&3 || { echo "Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$runtime"' EXIT
export DISPLAY=:$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb

dbus-run-session -- bash -s "$program" "$out" "$here" <<'SESSION'
set -euo pipefail
program=$1 out=$2 here=$3
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$out/fibsum.stdout" 2>"$out/fibsum.stderr" &
app=$!
trap 'kill $app $launcher 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --name '^Form1$' | head -1)
[ -n "$window" ] || { echo "no window named Form1"; exit 1; }
sleep 0.5

# At the X server's 96 dpi the layout is scaled by 96/120: 192,161 696x480 -> 154,129 557x384.
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x","y" "w"x"h}')
[ "$geometry" = "154,129 557x384" ] || { echo "window geometry $geometry, expected 154,129 557x384"; exit 1; }

/usr/bin/python3 "$here/atspi_window_check.py"

import -window root "$out/screen.png"
convert "$out/screen.png" -crop 557x384+154+129 +repage "$out/fibsum-linux.png"
if [ -s "$out/fibsum.stderr" ]; then
    echo "fibsum wrote to standard error:"; cat "$out/fibsum.stderr"; exit 1
fi
kill $app
wait $app 2>/dev/null || true
echo "real window checks passed; screenshot $out/fibsum-linux.png"
SESSION
