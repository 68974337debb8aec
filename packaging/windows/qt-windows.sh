#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6 for the Windows program: qtbase (Core, Gui, Widgets, Test, the Windows platform and style,
# the offscreen platform for the tests) built statically for 64-bit Windows from Debian's own
# qt6-base source, with Debian's Linux Qt as host tools and the posix MinGW-w64 g++. Built once
# into a folder under CACHE named by what decides its content (the source and host-tool versions,
# the compiler's version and this script), and reused while it is there. About 50 minutes on two
# cores the first time.
#   qt-windows.sh CACHE    prints the folder of the built Qt, building it when missing
set -euo pipefail

cache=${1:?usage: qt-windows.sh CACHE}
triplet=x86_64-w64-mingw32

versie() { dpkg-query -W -f='${Version}' "$1"; }
bron=$(versie qt6-base-dev)
gereedschap=$(versie qt6-base-dev-tools)
mingw=$("$triplet-g++-posix" -dumpfullversion)
script=$(sha256sum "$0" | cut -c1-12)
if [ "$bron" != "$gereedschap" ]; then
  echo "qt-windows.sh: qt6-base-dev $bron and qt6-base-dev-tools $gereedschap differ" >&2
  exit 1
fi
doel="$cache/qt6-windows-${bron//[^0-9A-Za-z.]/_}-mingw$mingw-$script"
if [ -f "$doel/.klaar" ]; then
  echo "$doel"
  exit 0
fi

# Ready only with its mark, written last: a build that stops half-way is taken up again. The build
# tree is one for all flags and kept, so a change of flags or of the source fix below rebuilds
# only what it touches (remove CACHE/qt6-windows.werk to free its 2 GB).
werk="$cache/qt6-windows.werk"
mkdir -p "$werk/bron"
werk=$(realpath "$werk")
start=$(date +%s)
if [ "$(cat "$werk/bron/.versie" 2>/dev/null)" != "$bron" ]; then
  # The source of exactly the installed version (Debian's patches applied), fetched anew only
  # for another version: its files' times decide what is built again.
  rm -rf "$werk/bron" "$werk/bouw"
  mkdir -p "$werk/bron"
  (cd "$werk/bron" && apt-get source -qq "qt6-base=$bron" >&2)
  echo "$bron" >"$werk/bron/.versie"
fi
src=$(ls -d "$werk"/bron/qt6-base-*/ | head -n 1)
# Two places where Qt 6.4 does not build for Windows with the flags below; each is mended once,
# so that a file's time changes only when it is. Without OpenGL the platform still names its
# context where dynamic OpenGL is on, and it takes the DirectWrite font database that QtGui
# leaves out without Direct2D.
platform="$src/src/plugins/platforms/windows"
if ! grep -q 'QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)' "$platform/qwindowswindow.cpp"; then
  sed -i '/^static inline bool isSoftwareGl()$/,/^}$/ s/^#if QT_CONFIG(dynamicgl)$/& \&\& QT_CONFIG(opengl)/' \
    "$platform/qwindowswindow.cpp"
fi
if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$platform/qwindowsintegration.cpp"; then
  sed -i 's/^#if QT_CONFIG(directwrite3)$/& \&\& QT_CONFIG(direct2d)/' \
    "$platform/qwindowsintegration.cpp"
fi

# The flags decide the content: a change here makes a new folder (the script's hash).
cmake -S "$src" -B "$werk/bouw" -G Ninja >&2 \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$doel" \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
  -DCMAKE_C_COMPILER="$triplet-gcc-posix" -DCMAKE_CXX_COMPILER="$triplet-g++-posix" \
  -DCMAKE_RC_COMPILER="$triplet-windres" \
  -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" \
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF -DFEATURE_fontconfig=OFF \
  -DFEATURE_direct2d=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
  -DFEATURE_tabletevent=OFF
# Debian's repacked source leaves out the tablet header (wintab.h): tablets are switched off above.
cmake --build "$werk/bouw" -j"$(nproc)" >&2
rm -rf "$doel"
cmake --install "$werk/bouw" >&2
echo "qtbase $bron, MinGW-w64 g++ $mingw; built in $(($(date +%s) - start)) s" >"$doel/.klaar"
echo "$doel"
