#!/bin/sh
# Starts the real program on the SDL back end and lets it quit the way a user does: it closes its
# window, answers Yes and cuts the closing screen short (YARLO_AUTOQUIT). Passes when the program
# ends by itself with exit code 0 and met no box but the ones the way of quitting asks.
#   run-game.sh PROGRAM DATA_FOLDER [x11|dummy] [CASE]
# With "x11" it runs under a virtual X server; otherwise with SDL's dummy video driver. CASE is the
# way it quits (YARLO_AUTOQUIT, 1 by default; "menu" quits through the menu's Exit, starting in the
# credits from a program folder of its own), or "damaged":
# the program starts on a copy of the archive cut short and must stop at once with the fatal
# start-up message and a failing exit code.
set -u
program=$1
data=$2
mode=${3:-dummy}
case=${4:-1}

# The program runs from the build's data folder, where the build writes its archives.
if [ ! -f "$data/poker.prf" ]; then
    echo "no poker.prf in $data: the build did not generate the archives" >&2
    exit 1
fi
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
log=$scratch/stderr

# The boxes the run may meet, as the program names them on stderr when it answers them itself.
expected=
autoquit=$case
case $case in
damaged)
    size=$(wc -c < "$data/poker.prf")
    head -c $((size / 2)) "$data/poker.prf" > "$scratch/poker.prf"
    cd "$scratch" || exit 1
    expected='"Yarlo Poker - FATAL ERROR": Cannot locate the Yarlo Poker CD.'
    autoquit=1
    ;;
menu)
    # It starts in the credits, whose menu has Exit too, from a program folder of its own (beside a
    # link to the program, with links to everything the build made but the settings and players),
    # whose settings say so.
    mkdir "$scratch/data" || exit 1
    for item in "$data"/*; do
        case $(basename "$item") in
        *.INI | *.QV?) ;;
        *) ln -s "$item" "$scratch/data/" ;;
        esac
    done
    printf '[Settings]\nRoom=9026\n' > "$scratch/data/POKER.INI"
    ln "$program" "$scratch/yarlo-poker" 2>/dev/null || cp "$program" "$scratch/yarlo-poker" || exit 1
    program=$scratch/yarlo-poker
    cd "$scratch/data" || exit 1
    ;;
*)
    cd "$data" || exit 1
    expected='"Quitting": Are you sure you want to quit?'
    ;;
esac

export YARLO_AUTOQUIT=$autoquit SDL_AUDIODRIVER=dummy
if [ "$mode" = x11 ]; then
    # The X and GL libraries keep memory to the end that the leak checker cannot tell from a leak
    # (some in drivers loaded and unloaded by name); our own leaks show in the dummy-driver run.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$program" 2> "$log"
else
    SDL_VIDEODRIVER=dummy timeout 60 "$program" 2> "$log"
fi
status=$?
cat "$log" >&2

answered=$(grep '^YARLO_AUTOQUIT answered ' "$log" | sed 's/^YARLO_AUTOQUIT answered //')
unexpected=$(printf '%s\n' "$answered" | grep -v -F -e "${expected:-no box is expected}" | grep -v '^$')
if [ -n "$unexpected" ]; then
    echo "the run met a box it did not expect: $unexpected" >&2
    exit 1
fi
if [ "$status" = 124 ]; then
    echo "the program did not end within 60 seconds" >&2
    exit 1
fi
if [ "$case" = damaged ]; then
    if [ "$status" = 0 ]; then
        echo "the program started on a damaged archive ended with exit code 0" >&2
        exit 1
    fi
    if ! printf '%s\n' "$answered" | grep -q -F -e "$expected"; then
        echo "the program did not show the fatal start-up message for a damaged archive" >&2
        exit 1
    fi
    exit 0
fi
exit $status
