#!/usr/bin/env bash
# Installs what is missing, builds the trainer with its demo banks and starts it.
# Without a display it starts a virtual one and serves it over VNC on this machine only.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh run
cmake --preset default >/dev/null
cmake --build --preset default --target zanmor demo_banks

program=build/program/zanmor
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program"
fi

port=${ZANMOR_VNC_PORT:-5900}
# A password for this start only, so that other users of a shared machine cannot look in or click:
# x11vnc reads it from a file only we can read, and removes the file once read.
password=$(head -c 6 /dev/urandom | base64 | tr '+/' 'xy')
passfile=$(mktemp)
printf '%s\n' "$password" >"$passfile"
echo "There is no display here. The trainer runs on a virtual display, which this machine alone"
echo "can see: open a VNC viewer at localhost:$port (for example: vncviewer localhost:$port)"
echo "and give it this start's password: $password"
echo "From another machine, tunnel it first: ssh -L $port:localhost:$port THIS-MACHINE"
echo "Close the trainer (or press Ctrl+C here) to stop."
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    x11vnc -localhost -rfbport "$1" -forever -passwdfile "rm:$3" -quiet -display "$DISPLAY" >/dev/null 2>&1 &
    vnc=$!
    trap "kill $vnc 2>/dev/null; rm -f \"$3\"" EXIT
    "$2"' _ "$port" "$program" "$passfile"
