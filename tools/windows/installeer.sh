#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program under Wine, silently (/S): it puts rivamo.exe, its uninstaller, the Start-menu
# entry and the entry under Apps in place, the program runs from there, and the uninstaller takes
# all of it away again.
#   installeer.sh build-windows/rivamo-<version>-setup.exe
# Wine's settings (WINEPREFIX, WINEDEBUG) come from the environment; WINE names another Wine.
set -eu
wine=${WINE:-wine}
setup=$(realpath "$1")
windir='C:\Program Files\Rivamo'
map=$(winepath -u "$windir")
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')/Rivamo.lnk
sleutel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rivamo'

fout() {
  echo "FAIL: $*"
  exit 1
}

"$wine" "$setup" /S || fout "the setup program ended with $?"
for bestand in "$map/rivamo.exe" "$map/uninstall.exe" "$menu"; do
  [ -f "$bestand" ] || fout "$bestand was not installed"
done
"$wine" reg query "$sleutel" /v UninstallString >/dev/null 2>&1 || fout "no entry under Apps"
(cd "${TMPDIR:-/tmp}" && "$wine" "$map/rivamo.exe" '/?' </dev/null >/dev/null 2>&1) ||
  fout "the installed rivamo.exe /? ended with $?"

# In place (_?=), so that Wine returns when it is done; it cannot remove itself then. The folder's
# short name has no blank, which Wine would quote and the uninstaller would not recognise.
kort=$(winepath -s "$windir")
"$wine" "$map/uninstall.exe" /S "_?=$kort" || fout "the uninstaller ended with $?"
for bestand in "$map/rivamo.exe" "$menu"; do
  [ ! -e "$bestand" ] || fout "$bestand is left after uninstalling"
done
if "$wine" reg query "$sleutel" >/dev/null 2>&1; then
  fout "the entry under Apps is left after uninstalling"
fi
rm -f "$map/uninstall.exe"
rmdir "$map"
echo "installed, ran and uninstalled silently"
