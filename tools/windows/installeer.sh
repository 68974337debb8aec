#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program under Wine, silently (/S): it puts rivamo.exe, rivamo.com, the licences, its
# uninstaller, the Start-menu entries, "Open with" for .gpx and the entry under Apps in place, the
# console program runs from there, and the uninstaller takes all of it away again.
#   installeer.sh build-windows/rivamo-<version>-setup.exe
# Wine's settings (WINEPREFIX, WINEDEBUG) come from the environment; WINE names another Wine.
set -eu
wine=${WINE:-wine}
setup=$(realpath "$1")
windir='C:\Program Files\Rivamo'
map=$(winepath -u "$windir")
menus=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
menu=$menus/Rivamo.lnk
prompt="$menus/Rivamo - command prompt.lnk"
sleutel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rivamo'
openen='HKLM\Software\Classes\Rivamo.gpx'

fout() {
  echo "FAIL: $*"
  exit 1
}

"$wine" "$setup" /S || fout "the setup program ended with $?"
for bestand in "$map/rivamo.exe" "$map/rivamo.com" "$map/uninstall.exe" "$menu" "$prompt" \
  "$map/licenties/COPYING.txt" "$map/licenties/Qt-LGPL-3.txt" "$map/licenties/Qt.txt"; do
  [ -f "$bestand" ] || fout "$bestand was not installed"
done
"$wine" reg query "$sleutel" /v UninstallString >/dev/null 2>&1 || fout "no entry under Apps"
"$wine" reg query 'HKLM\Software\Classes\.gpx\OpenWithProgids' /v Rivamo.gpx >/dev/null 2>&1 ||
  fout "Rivamo is not offered under \"Open with\" for .gpx"
if "$wine" reg query 'HKLM\Software\Classes\.gpx' /ve 2>/dev/null | grep -q Rivamo; then
  fout "the setup made Rivamo the default program for .gpx"
fi
(cd "${TMPDIR:-/tmp}" && "$wine" "$map/rivamo.com" '/?' </dev/null >/dev/null 2>&1) ||
  fout "the installed rivamo.com /? ended with $?"

# In place (_?=), so that Wine returns when it is done; it cannot remove itself then. The folder's
# short name has no blank, which Wine would quote and the uninstaller would not recognise.
kort=$(winepath -s "$windir")
"$wine" "$map/uninstall.exe" /S "_?=$kort" || fout "the uninstaller ended with $?"
for bestand in "$map/rivamo.exe" "$map/rivamo.com" "$map/licenties" "$menu" "$prompt"; do
  [ ! -e "$bestand" ] || fout "$bestand is left after uninstalling"
done
for sleutel in "$sleutel" "$openen"; do
  if "$wine" reg query "$sleutel" >/dev/null 2>&1; then
    fout "$sleutel is left after uninstalling"
  fi
done
rm -f "$map/uninstall.exe"
rmdir "$map"
echo "installed, ran and uninstalled silently"
