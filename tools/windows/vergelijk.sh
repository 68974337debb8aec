#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# rivamo.exe under Wine must write the same bytes as the Linux build.
#   vergelijk.sh EXE                     the end-to-end fixtures against their expected outputs
#   vergelijk.sh EXE RIVAMO FOLDER       every .gpx of FOLDER with each set of options, against
#                                        what the Linux program RIVAMO writes from it
# Wine's settings (WINEPREFIX, WINEDEBUG) come from the environment; WINE names another Wine.
set -u
if [ $# -ne 1 ] && [ $# -ne 3 ]; then
  sed -n '3,5p' "$0" >&2
  exit 2
fi
exe=$(realpath "$1")
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

# Converts the file $2 in the folder $1 into $1/new.gpx with the program (and its first words)
# after them and the options in $OPTIES; the exit status is the program's.
converteer() (
  cd "$1" || exit
  invoer=$2
  shift 2
  # shellcheck disable=SC2086 # the options are single words
  RIVAMO_UI=console "$@" "$invoer" new.gpx $OPTIES </dev/null >uit.txt 2>&1
)

opties_van() {  # "route-crlf~notracks-keeporig" -> "Tracks=nee OrgRoute=ja"
  case $1 in *~*notracks*) printf 'Tracks=nee ' ;; esac
  case $1 in *~*keeporig*) printf 'OrgRoute=ja ' ;; esac
  case $1 in *~*viapoints*) printf 'ViaPunten=ja' ;; esac
}

aantal=0
fouten=0
# One case: its name, its source and (without a Linux program) its expected output.
geval() {
  naam=$1 bron=$2 verwacht=${3:-}
  aantal=$((aantal + 1))
  OPTIES=$(opties_van "$naam")
  map=$werk/$aantal
  mkdir -p "$map/win"
  cp "$bron" "$map/win/"
  if [ -z "$verwacht" ]; then
    mkdir "$map/linux"
    cp "$bron" "$map/linux/"
    converteer "$map/linux" "$(basename "$bron")" "$linux"
    verwacht=$map/linux/new.gpx
  fi
  converteer "$map/win" "$(basename "$bron")" "${WINE:-wine}" "$exe"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL  $naam: exit status $status"
    sed 's/^/      /' "$map/win/uit.txt"
    fouten=$((fouten + 1))
  elif ! cmp "$map/win/new.gpx" "$verwacht" >"$map/cmp.txt" 2>&1; then
    echo "FAIL  $naam: $(sed 's/.* differ: /differs at /' "$map/cmp.txt")"
    fouten=$((fouten + 1))
  else
    echo "same  $naam ($(wc -c <"$verwacht") bytes)"
  fi
}

if [ $# -eq 1 ]; then
  fixtures=$(realpath "$(dirname "$0")/../../tests/e2e/fixtures")
  for verwacht in "$fixtures"/out/*.gpx; do
    naam=$(basename "$verwacht" .gpx)
    geval "$naam" "$fixtures/in/${naam%%~*}.gpx" "$verwacht"
  done
else
  linux=$(realpath "$2")
  for bron in "$3"/*.gpx; do
    for opties in default notracks keeporig notracks-keeporig viapoints; do
      geval "$(basename "$bron" .gpx)~$opties" "$bron"
    done
  done
fi
echo "$((aantal - fouten)) of $aantal conversions byte for byte the same"
[ "$fouten" -eq 0 ]
