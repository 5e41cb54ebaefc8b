#!/bin/bash
# The real fibsum under a window manager that adds a frame: the frame, not the client area, must
# come out at the layout's outer size and place (154,129 557x384 at the X server's 96 dpi).
# Usage: framed_window_test.sh <fibsum executable>
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool: install the test packages first"; exit 1; }
done
runtime=$(mktemp -d)
chmod 700 "$runtime"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
read -r -t 10 display <&3 || { echo "Xvfb did not start"; exit 1; }
xvfb=$!
export DISPLAY=:$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
openbox --config-file /dev/null >/dev/null 2>&1 &
wm=$!
trap 'kill ${app:-} $wm $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
sleep 0.5
"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
[ -n "$window" ] || { echo "no window named Form1"; exit 1; }

# The frame's size arrives after the window is mapped; give the program time to fit to it.
outer=""
for _ in $(seq 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r l r t b <<<"$extents"
        read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}
            /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
        outer="$((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))"
        [ "$outer" = "154,129 557x384" ] && break
    fi
    sleep 0.1
done
echo "frame extents ${extents:-none}; outer window $outer"
[ "$outer" = "154,129 557x384" ] || { echo "expected the frame at 154,129 557x384"; exit 1; }
echo "framed window checks passed"
