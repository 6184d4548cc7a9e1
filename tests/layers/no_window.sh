#!/usr/bin/env bash
# The battle and the records need no window: their static libraries hold no SDL, SDL_mixer or ImGui
# symbol (ImGui is a static archive, so nm is the test), and the game's test binary loads no SDL library.
#   no_window.sh NM_CLEAN_LIBS... -- NM_WINDOW_LIB -- LDD_CLEAN_BIN -- LDD_WINDOW_BIN
# The window's own library and test binary are looked at too: the check must find there what it looks for.
set -euo pipefail

symbols='^(SDL_|Mix_|ImGui|Im[A-Z][A-Za-z]*(::|<|\())'
libraries='libSDL2|libSDL2_mixer'

# Window symbols defined or used by the static library $1, one a line.
window_symbols() {
    local all
    all=$(nm -C "$1" 2>/dev/null)
    sed -E 's/^[0-9a-f ]{16} [A-Za-z] //' <<<"$all" | grep -E "$symbols" | sort -u || true
}

clean=()
while [ "$1" != "--" ]; do clean+=("$1"); shift; done
shift
window_lib="$1"
shift 2
clean_bin="$1"
shift 2
window_bin="$1"

status=0
for lib in "${clean[@]}"; do
    found=$(window_symbols "$lib")
    if [ -n "$found" ]; then
        echo "$(basename "$lib") reaches the window:" >&2
        sed -n '1,20s/^/  /p' <<<"$found" >&2
        status=1
    fi
done
if [ -z "$(window_symbols "$window_lib")" ]; then
    echo "the check finds no window symbol even in $(basename "$window_lib"): it is broken" >&2
    status=1
fi
# Whole outputs are kept before grep looks at them: grep -q leaving early would break the pipe.
clean_libs=$(ldd "$clean_bin")
window_libs=$(ldd "$window_bin")
if grep -E "$libraries" <<<"$clean_libs" >&2; then
    echo "$(basename "$clean_bin") loads the libraries above" >&2
    status=1
fi
if ! grep -qE "$libraries" <<<"$window_libs"; then
    echo "the check finds no SDL library even for $(basename "$window_bin"): it is broken" >&2
    status=1
fi
[ "$status" = 0 ] && echo "${#clean[@]} libraries and $(basename "$clean_bin") link no window"
exit "$status"
