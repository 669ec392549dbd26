#!/usr/bin/env bash
# `make run`'s start: the directory the program runs in and the arguments it
# gets, through a stand-in program that writes them down.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stub="$work/stub"
printf '#!/bin/sh\npwd > "%s/seen"\nfor a in "$@"; do echo "$a"; done >> "%s/seen"\n' "$work" "$work" > "$stub"
chmod +x "$stub"
failures=0

# case NAME, a setup command run in the checkout stand-in, the expected lines, then ARGS
check() {
  local name=$1 setup=$2 expected=$3
  shift 3
  rm -rf "$work/checkout" "$work/home" "$work/seen"
  mkdir -p "$work/checkout" "$work/home"
  (cd "$work/checkout" && eval "$setup" && HOME="$work/home" bash "$source_dir/scripts/run-loghouse" "$stub" "$@")
  local seen
  seen=$(sed "s|$work|W|g" "$work/seen")
  if [[ "$seen" != "$expected" ]]; then
    echo "FAIL $name: got"; echo "$seen"; echo "expected"; echo "$expected"
    failures=$((failures + 1))
  fi
}

check "no arguments: ~/loghouse, made" ":" "W/home/loghouse"
check "options only" ":" $'W/home/loghouse\n--size\n800x600\n--headless' --size 800x600 --headless
check "a key script named in the checkout" ":" $'W/home/loghouse\n--keys\nW/checkout/a.keys\n--shot\n/tmp/x.png' \
  --keys a.keys --shot /tmp/x.png
check "a project" ":" $'W/checkout\n--headless\nhouses/abc.dom' --headless houses/abc.dom
check "a model written from the start-up project" ":" $'W/home/loghouse\n--glb\nW/checkout/house.glb' --glb house.glb
check "cutting options with values" ":" \
  $'W/checkout\n--cutting-plan-csv\n--stock\n600,450\n--kerf\n0.5\n--trim\n2\nabc.dom' \
  --cutting-plan-csv --stock 600,450 --kerf 0.5 --trim 2 abc.dom
check "a TEK.DAT here" "printf 'x\r\n/tmp\r\n' > TEK.DAT" "W/checkout"
check "an existing ~/loghouse" "mkdir -p ../home/loghouse && touch ../home/loghouse/A.DOM" "W/home/loghouse"
[[ -e "$work/home/loghouse/A.DOM" ]] || { echo "FAIL: ~/loghouse was emptied"; failures=$((failures + 1)); }
exit $((failures > 0))
