#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine on a virtual display, as a Windows user meets it:
#  1. rivamo.exe without arguments: the main window "TAVO Killer" appears; a file is chosen in the
#     file dialog and converted with the keyboard alone; Alt+F4 closes it with exit status 0 and
#     the settings written; the new file has the bytes the Linux program writes.
#  2. rivamo.exe with a source and a destination, without a console: the stage windows, and it
#     ends by itself with the same bytes.
#  3. The setup, silently: its Start-menu entry opens the windows in the user's Documents\Rivamo
#     (asking the language at this first start) and "Open with" opens the main window with the
#     file chosen; the uninstaller leaves the user's settings there.
#   rook.sh build-windows/rivamo.exe build-windows/rivamo-<version>-setup.exe build/rivamo \
#     examples/route.gpx
# The Wine prefix is the test's own (ROOK_PREFIX, made once): its server runs on the virtual
# display. WINE names another Wine.
set -eu
wine=${WINE:-wine}
exe=$(realpath "$1")
setup=$(realpath "$2")
linux=$(realpath "$3")
voorbeeld=$(realpath "$4")
export WINEPREFIX="${ROOK_PREFIX:-$(dirname "$exe")/wineprefix-rook}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY RIVAMO_UI QT_QPA_PLATFORM

if [ -z "${ROOK_OP_SCHERM:-}" ]; then
  # Once more, on a virtual display of its own.
  ROOK_OP_SCHERM=1 exec timeout 600 xvfb-run -a -s '-screen 0 1280x1024x24' sh "$0" "$@"
fi

map=$(mktemp -d)
opruimen() {
  wineserver -k 2>/dev/null || true
  rm -rf "$map"
}
trap opruimen EXIT
fout() {
  echo "FAIL: $*"
  exit 1
}
# The first window whose title is exactly $1, waiting up to 60 s.
zoek() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
# Gives the window titled exactly $1 the keyboard, then presses the keys after it. Wine may make a
# window anew as it shows it, so a window that is gone is looked up again.
toetsen() {
  titel=$1
  shift
  for _ in 1 2 3 4 5; do
    id=$(zoek "$titel")
    if [ -n "$id" ] && xdotool windowfocus --sync "$id" 2>/dev/null; then
      sleep 0.5
      [ $# -eq 0 ] || xdotool key "$@"
      return 0
    fi
    sleep 1
  done
  fout "no window \"$titel\" to type in"
}
# With a file chosen and the focus on the file button: Tab past the two check boxes to Start,
# wait up to 30 s for the new file $1, and close the main window with Alt+F4.
converteer() {
  toetsen 'TAVO Killer' Tab Tab Tab space
  i=0
  while [ ! -e "$1" ] && [ $i -lt 150 ]; do
    i=$((i + 1))
    sleep 0.2
  done
  sleep 2
  toetsen 'TAVO Killer' alt+F4
}
# Waits up to 60 s for process $1 and returns its exit status.
wacht() {
  i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1))
    [ $i -lt 300 ] || { kill "$1"; break; }
    sleep 0.2
  done
  wait "$1"
}

mkdir -p "$WINEPREFIX"
wineboot
# Wine links the user's Documents to the home folder: here it is a folder of the prefix.
for documenten in "$WINEPREFIX"/drive_c/users/*/Documents; do
  if [ -L "$documenten" ]; then
    rm "$documenten"
    mkdir "$documenten"
  fi
done
cp "$voorbeeld" "$map/route.gpx"
mkdir "$map/linux"
cp "$voorbeeld" "$map/linux/route.gpx"
(cd "$map/linux" && RIVAMO_UI=console "$linux" route.gpx) || fout "the Linux program failed"
verwacht="$map/linux/route Rivamoged.gpx"

# 1. The main window with the keyboard alone.
mkdir "$map/een"
cp "$voorbeeld" "$map/een/route.gpx"
printf '[MAIN]\r\nLanguage=NL\r\n' >"$map/een/Rivamo.INI"
cd "$map/een"
start=$(date +%s.%N)
"$wine" "$exe" &
programma=$!
[ -n "$(zoek 'TAVO Killer')" ] || fout "no main window"
echo "main window after $(awk "BEGIN { print $(date +%s.%N) - $start }") s"
sleep 1
toetsen 'TAVO Killer' space # the file button has the focus at opening
toetsen 'Selecteer GPX bestand voor import'
xdotool type --delay 20 "$(winepath -w "$map/een/route.gpx")"
xdotool key Return
sleep 2
converteer 'route Rivamoged.gpx'
status=0
wacht $programma || status=$?
[ $status -eq 0 ] || fout "the main window ended with $status"
cmp 'route Rivamoged.gpx' "$verwacht" || fout "the window's new file differs from Linux's"
# The dialog's folder as Windows writes paths (Qt's dialogs give "/").
for sleutel in Language=NL 'ProgramName=TAVO Killer' DefaultNewName=Rivamoged.gpx \
  "LastDirectory=$(winepath -w "$map/een")"; do
  tr -d '\r' <Rivamo.INI | grep -qxF "$sleutel" || fout "Rivamo.INI has no line $sleutel"
done
[ ! -e Rivamo.tmp ] || fout "the work file is left"

# 2. The command-line form in the windows program: it ends by itself.
mkdir "$map/twee"
cp "$voorbeeld" "$map/twee/in.gpx"
printf '[MAIN]\r\nLanguage=EN\r\n' >"$map/twee/Rivamo.INI"
cd "$map/twee"
"$wine" "$exe" in.gpx uit.gpx &
programma=$!
status=0
wacht $programma || status=$?
[ $status -eq 0 ] || fout "rivamo.exe in.gpx uit.gpx ended with $status"
cmp uit.gpx "$verwacht" || fout "rivamo.exe in.gpx uit.gpx differs from Linux's"

# 3. Installed: the Start-menu entry and "Open with".
cd "$map"
"$wine" "$setup" /S || fout "the setup program ended with $?"
documenten=$(winepath -u "$("$wine" cmd /c 'echo %USERPROFILE%' | tr -d '\r')")/Documents/Rivamo
rm -rf "$documenten" # a first start
menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Rivamo.lnk'
"$wine" start /wait "$menu" &
programma=$!
# The language window of a first start, then the main window.
[ -n "$(zoek Setup)" ] || fout "the Start-menu entry showed no language window"
sleep 1
toetsen Setup Return
[ -n "$(zoek 'TAVO Killer')" ] || fout "the Start-menu entry opened no main window"
sleep 1
toetsen 'TAVO Killer' alt+F4
wacht $programma || fout "the Start-menu entry's program ended with $?"
# Wine's start may return before the program it started from a link has ended.
i=0
while [ ! -f "$documenten/Rivamo.INI" ] && [ $i -lt 100 ]; do
  i=$((i + 1))
  sleep 0.2
done
[ -f "$documenten/Rivamo.INI" ] || fout "no settings in Documents\\Rivamo"

opdracht=$("$wine" reg query 'HKLM\Software\Classes\Rivamo.gpx\shell\open\command' /ve |
  tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
case "$opdracht" in
  *'rivamo.exe" /open "%1"') ;;
  *) fout "the \"Open with\" command is $opdracht" ;;
esac
mkdir "$map/drie"
cp "$voorbeeld" "$map/drie/route.gpx"
"$wine" 'C:\Program Files\Rivamo\rivamo.exe' /open "$(winepath -w "$map/drie/route.gpx")" &
programma=$!
[ -n "$(zoek 'TAVO Killer')" ] || fout "\"Open with\" opened no main window"
sleep 2
converteer "$map/drie/route Rivamoged.gpx"
wacht $programma || fout "\"Open with\" ended with $?"
cmp "$map/drie/route Rivamoged.gpx" "$verwacht" || fout "\"Open with\" wrote another file"

kort=$(winepath -s 'C:\Program Files\Rivamo')
"$wine" 'C:\Program Files\Rivamo\uninstall.exe' /S "_?=$kort" || fout "the uninstaller ended with $?"
[ -f "$documenten/Rivamo.INI" ] || fout "the uninstaller removed the user's settings"
echo "the windows program ran on Wine: main window, keyboard, command line, Start menu, Open with"
