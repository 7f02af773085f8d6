#!/bin/sh
# Installs the build into a scratch prefix and starts the installed program once, from a folder that
# has nothing of the game, with SDL's dummy video driver; it quits by itself (YARLO_AUTOQUIT). Passes
# when everything is where the desktop looks for it, the program found its archives beside itself,
# ended with exit code 0, and wrote only into the user's data folder.
#   installed.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
for file in bin/yarlo-poker share/yarlo-poker/poker.prf share/yarlo-poker/poker.hlp \
            share/yarlo-poker/chars/pokrchar.prf share/applications/yarlo-poker.desktop; do
    [ -s "$prefix/$file" ] || fail "the install has no $file"
done
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/yarlo-poker.png
    [ -s "$icon" ] || fail "the install has no ${size}x${size} icon"
done
[ -x "$prefix/bin/yarlo-poker" ] || fail "the installed program cannot be run"
grep -q '^Exec=yarlo-poker$' "$prefix/share/applications/yarlo-poker.desktop" || fail "the menu entry does not start the program"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/yarlo-poker.desktop" || fail "the menu entry is not valid"
fi

# One run with the default data folder, one with XDG_DATA_HOME set.
listing() { (cd "$prefix" && find . | sort); }
before=$(listing)
mkdir -p "$scratch/elsewhere" "$scratch/home"
for xdg in "" "$scratch/xdg"; do
    if [ -n "$xdg" ]; then user=$xdg/yarlo-poker; else user=$scratch/home/.local/share/yarlo-poker; fi
    (cd "$scratch/elsewhere" && HOME=$scratch/home XDG_DATA_HOME=$xdg YARLO_AUTOQUIT=1 SDL_VIDEODRIVER=dummy \
        SDL_AUDIODRIVER=dummy timeout 60 "$prefix/bin/yarlo-poker" 2> "$scratch/stderr")
    status=$?
    cat "$scratch/stderr" >&2
    [ "$status" = 0 ] || fail "the installed program ended with exit code $status"
    grep -q '^YARLO_AUTOQUIT answered "Quitting"' "$scratch/stderr" || fail "the installed program did not reach its quit question"
    if grep '^YARLO_AUTOQUIT answered ' "$scratch/stderr" | grep -v -q '"Quitting"'; then
        fail "the installed program met a box it did not expect"
    fi
    [ -d "$user" ] || fail "the installed program made no data folder at $user"
done
[ "$(listing)" = "$before" ] || fail "the installed program wrote into its install folder"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the installed program wrote into the working folder"
exit 0
