#!/usr/bin/env bash
# Golden battles: whole headless battles whose hash lines are kept in battles.txt.
#   golden_battles.sh FENGHUO check NAME   runs battle NAME and compares its output with the file
#   golden_battles.sh FENGHUO write        runs every battle and rewrites the file's hash lines
# A battle is a line "== NAME: ARGS" (ARGS for `fenghuo --headless battle`, script files named relative to
# this folder) followed by what that run prints.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
file="$here/battles.txt"
fenghuo="$1"
mode="$2"

# The arguments of battle $1, from its header line.
args_of() {
    local line
    line=$(grep -E "^== $1: " "$file") || { echo "golden battles: no battle \"$1\" in $file" >&2; exit 2; }
    echo "${line#== $1: }"
}

# Runs battle $1 in a fresh data folder and prints what it printed.
run() {
    local args home
    args=$(args_of "$1") || exit 2
    home=$(mktemp -d)
    local -a a
    read -r -a a <<<"$args"
    for i in "${!a[@]}"; do
        [ "${a[$i]}" = "--script" ] && a[$((i + 1))]="$here/${a[$((i + 1))]}"
    done
    local rc=0
    (cd "$home" && FH_TEST=1 "$fenghuo" --data-dir "$home" --headless battle "${a[@]}" 2>"$home/err.txt") || rc=$?
    if [ "$rc" != 0 ]; then
        echo "golden battles: $1 failed ($rc):" >&2
        cat "$home/err.txt" >&2
        rm -rf "$home"
        exit 2
    fi
    rm -rf "$home"
}

# The kept output of battle $1: the lines after its header up to the next header.
kept() {
    awk -v h="== $1: " 'index($0, h) == 1 { on = 1; next } /^== / { on = 0 } on' "$file"
}

case "$mode" in
check)
    name="$3"
    got=$(run "$name" | cat)
    want=$(kept "$name")
    if [ "$got" != "$want" ]; then
        echo "golden battle $name changed. If the simulation changed on purpose, rewrite the file with" >&2
        echo "  tests/golden/golden_battles.sh $fenghuo write" >&2
        echo "and say why in the commit message. Difference (kept, then fresh):" >&2
        diff <(echo "$want") <(echo "$got") >&2 || true
        exit 1
    fi
    echo "golden battle $name: $(echo "$got" | wc -l) lines as kept"
    ;;
write)
    out=$(mktemp)
    while IFS= read -r line; do
        case "$line" in
        "== "*)
            echo "$line" >>"$out"
            name="${line#== }"
            name="${name%%:*}"
            run "$name" >>"$out"
            ;;
        "#"*) echo "$line" >>"$out" ;;
        esac
    done <"$file"
    mv "$out" "$file"
    echo "rewrote $file"
    ;;
*)
    echo "usage: golden_battles.sh FENGHUO (check NAME | write)" >&2
    exit 2
    ;;
esac
