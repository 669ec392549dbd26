#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks it as a desktop
# sees it: a valid desktop entry with Russian and English names, *.DOM files
# of the program's own type opened by that entry, and, in a window under
# Xvfb, "?" then item 5 handing the installed manual of the interface language
# to xdg-open, which gives it to the browser named by BROWSER (a stub that
# writes what it gets): the Russian one, then the English one after Ctrl-K.
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in xvfb-run xdg-open xdg-mime desktop-file-validate update-mime-database; do
  command -v "$tool" > /dev/null || { echo "missing $tool (scripts/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No blank in the prefix: xdg-mime splits its search directories at blanks.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
share="$prefix/share"
program="$(realpath "$prefix/lib")/loghouse"
for file in "$prefix/bin/loghouse" "$program/loghouse" "$program/DOM.HTM" "$program/HOUSE.HTM" \
            "$share/icons/hicolor/scalable/apps/loghouse.svg" "$share/mime/packages/loghouse.xml"; do
  [[ -e "$file" ]] || { echo "not installed: $file"; exit 1; }
done
[[ -n "$(ls "$program/DOM-pictures"/*.png)" ]]
[[ -n "$(ls "$program/HOUSE-pictures"/*.png)" ]]

entry="$share/applications/loghouse.desktop"
desktop-file-validate "$entry"
grep -qx 'Name=Log house design' "$entry"
grep -qx 'Name\[ru\]=Проектирование деревянных домов' "$entry"
grep -qx "Exec=\"$prefix/bin/loghouse\" %f" "$entry"
# The comment names the manual in the reader's language (Polish readers get the English one).
grep -q "^Comment=.*Manual: $prefix/lib/loghouse/HOUSE.HTM\$" "$entry"
grep -q "^Comment\[ru\]=.*Руководство: $prefix/lib/loghouse/DOM.HTM\$" "$entry"
grep -q "^Comment\[pl\]=.*: $prefix/lib/loghouse/HOUSE.HTM\$" "$entry"
grep -q ':application/x-loghouse-project:\*\.dom$' "$share/mime/globs2"

# A desktop of this prefix alone, without a desktop environment.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
# The program's recovery files stay in this test's home too, whatever the caller's XDG_STATE_HOME.
export XDG_STATE_HOME="$work/home/.local/state"
export XDG_DATA_DIRS="$share" XDG_CONFIG_DIRS="$work/etc"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$HOME"
default=$(xdg-mime query default application/x-loghouse-project)
[[ "$default" == loghouse.desktop ]] || { echo "project files open with '$default'"; exit 1; }

cat > "$work/browser" <<STUB
#!/bin/sh
printf '%s\n' "\$@" > "$work/part.\$\$" && mv "$work/part.\$\$" "$work/opened.\$\$"
STUB
chmod +x "$work/browser"
export BROWSER="$work/browser"

printf ' ?5<Esc><Ctrl-K>?5<Esc><Ctrl-Z>0' > "$work/run.keys"
# In a sanitizer build LeakSanitizer skips only what libdbus keeps for SDL's
# D-Bus connection (.ci/lsan.supp). The server has no GLX, so SDL draws with
# its software renderer and no GL driver (with its own leaks) is loaded.
source=$(cd "$(dirname "$0")/../.." && pwd)
export LSAN_OPTIONS="suppressions=$source/.ci/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
(cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24 -extension GLX" "$prefix/bin/loghouse" --keys run.keys)
# Each start of the browser writes a file of its own; the two may run at once.
opened() { cat "$work"/opened.* 2> /dev/null | sort; }
for _ in $(seq 100); do [[ $(opened | wc -l) -ge 2 ]] && break; sleep 0.1; done
[[ -n "$(opened)" ]] || { echo "the browser was not started"; exit 1; }
expected=$(printf '%s\n%s' "$program/DOM.HTM" "$program/HOUSE.HTM")
[[ "$(opened)" == "$expected" ]] || { echo "the browser got '$(opened)', not '$expected'"; exit 1; }
echo "the browser got $expected"
