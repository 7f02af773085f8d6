#!/bin/sh
# Starts the real program on the SDL back end and lets it quit the way a user does: it closes its
# window, answers Yes and cuts the closing screen short (YARLO_AUTOQUIT). Passes when the program
# ends by itself with exit code 0.
#   run-game.sh PROGRAM DATA_FOLDER [x11|dummy] [AUTOQUIT]
# With "x11" it runs under a virtual X server; otherwise with SDL's dummy video driver. AUTOQUIT is
# the way it quits (YARLO_AUTOQUIT, 1 by default; "menu" quits through the menu's Exit).
set -u
program=$1
data=$2
mode=${3:-dummy}
autoquit=${4:-1}

# The program runs from the build's data folder, where the build writes its archives.
if [ ! -f "$data/poker.prf" ]; then
    echo "no poker.prf in $data: the build did not generate the archives" >&2
    exit 1
fi
cd "$data" || exit 1

export YARLO_AUTOQUIT=$autoquit SDL_AUDIODRIVER=dummy
if [ "$mode" = x11 ]; then
    # The X and GL libraries keep memory to the end that the leak checker cannot tell from a leak
    # (some in drivers loaded and unloaded by name); our own leaks show in the dummy-driver run.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
else
    SDL_VIDEODRIVER=dummy timeout 60 "$program"
fi
status=$?
exit $status
