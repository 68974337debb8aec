; SPDX-License-Identifier: GPL-3.0-or-later
; The setup program of Rivamo for 64-bit Windows: under Program Files rivamo.exe (the windows),
; rivamo.com (the console program that a command prompt finds first for `rivamo`) and the
; licences; a Start-menu entry that opens the main window, one that opens a command prompt where
; `rivamo` runs, "Open with" Rivamo for .gpx files (never the default program for them), and an
; uninstaller (also under Apps) that leaves the user's settings and files alone. `/S` installs and
; uninstalls without asking.
; Made by the Windows build (packaging/windows/CMakeLists.txt), by hand:
;   makensis -DVERSIE=2.2 -DVERSIE_VIER=2.2.0.0 -DPROGRAMMA=build-windows/rivamo.exe \
;     -DCONSOLE=build-windows/rivamo.com -DLICENTIES=build-windows/packaging/windows/licenties \
;     -DUITVOER=build-windows/rivamo-2.2-setup.exe packaging/windows/rivamo.nsi
; Without CONSOLE, rivamo.exe is the console program itself (a build without the windows).

!ifndef VERSIE | VERSIE_VIER | PROGRAMMA | LICENTIES | UITVOER
  !error "VERSIE, VERSIE_VIER, PROGRAMMA, LICENTIES and UITVOER must be given with -D"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; One dictionary over both programs, which are nearly the same bytes.
SetCompressorDictSize 64
RequestExecutionLevel admin
ManifestSupportedOS Win10

!define SLEUTEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rivamo"
; "Open with": the program under Applications, and a file type that .gpx lists beside its own.
!define TOEPASSING "Software\Classes\Applications\rivamo.exe"
!define SOORT "Software\Classes\Rivamo.gpx"
!define OPENEN_MET "Software\Classes\.gpx\OpenWithProgids"

Name "Rivamo ${VERSIE}"
OutFile "${UITVOER}"
InstallDir "$PROGRAMFILES64\Rivamo"
InstallDirRegKey HKLM "${SLEUTEL}" "InstallLocation"

!include "MUI2.nsh"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The setup speaks the language of Windows: Dutch there, English elsewhere.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Dutch"

VIProductVersion "${VERSIE_VIER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Rivamo"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Rivamo ${VERSIE} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSIE}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSIE}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Rivamo project"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=rivamo.exe" "${PROGRAMMA}"
!ifdef CONSOLE
  File "/oname=rivamo.com" "${CONSOLE}"
!endif
  SetOutPath "$INSTDIR\licenties"
  File "${LICENTIES}\*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

!ifdef CONSOLE
  ; The windows keep their settings and work file in the user's Documents\Rivamo when started
  ; in their own folder, as this entry does.
  CreateShortcut "$SMPROGRAMS\Rivamo.lnk" "$INSTDIR\rivamo.exe" "" "$INSTDIR\rivamo.exe" 0 \
    SW_SHOWNORMAL "" "Rivamo ${VERSIE}"
  !define PROMPT "Rivamo - command prompt.lnk"

  ; The .gpx type stays the user's: Rivamo is only offered under "Open with", where the main
  ; window opens with the file chosen.
  WriteRegStr HKLM "${TOEPASSING}" "FriendlyAppName" "Rivamo"
  WriteRegStr HKLM "${TOEPASSING}\SupportedTypes" ".gpx" ""
  WriteRegStr HKLM "${TOEPASSING}\shell\open\command" "" '"$INSTDIR\rivamo.exe" /open "%1"'
  WriteRegStr HKLM "${SOORT}" "" "GPX route"
  WriteRegStr HKLM "${SOORT}" "FriendlyAppName" "Rivamo"
  WriteRegStr HKLM "${SOORT}\DefaultIcon" "" '"$INSTDIR\rivamo.exe",0'
  WriteRegStr HKLM "${SOORT}\shell\open\command" "" '"$INSTDIR\rivamo.exe" /open "%1"'
  WriteRegStr HKLM "${OPENEN_MET}" "Rivamo.gpx" ""
!else
  !define PROMPT "Rivamo.lnk"
!endif
  ; The console program keeps its settings and work file in the current folder, so this entry
  ; opens a command prompt in the user's own folder with the program on its PATH.
  CreateShortcut "$SMPROGRAMS\${PROMPT}" "$SYSDIR\cmd.exe" \
    '/k "set "PATH=$INSTDIR;%PATH%" & cd /d "%USERPROFILE%" & rivamo /?"' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "Rivamo ${VERSIE}"

  WriteRegStr HKLM "${SLEUTEL}" "DisplayName" "Rivamo ${VERSIE}"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayVersion" "${VERSIE}"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayIcon" '"$INSTDIR\rivamo.exe",0'
  WriteRegStr HKLM "${SLEUTEL}" "Publisher" "Rivamo project"
  WriteRegStr HKLM "${SLEUTEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${SLEUTEL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${SLEUTEL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${SLEUTEL}" "NoModify" 1
  WriteRegDWORD HKLM "${SLEUTEL}" "NoRepair" 1
SectionEnd

; Only what the setup put there: the user's settings and converted files (Documents\Rivamo, or
; wherever they work) stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\Rivamo.lnk"
  Delete "$SMPROGRAMS\Rivamo - command prompt.lnk"
  Delete "$INSTDIR\rivamo.exe"
  Delete "$INSTDIR\rivamo.com"
  Delete "$INSTDIR\licenties\*.txt"
  RMDir "$INSTDIR\licenties"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegValue HKLM "${OPENEN_MET}" "Rivamo.gpx"
  DeleteRegKey /ifempty HKLM "${OPENEN_MET}"
  DeleteRegKey HKLM "${SOORT}"
  DeleteRegKey HKLM "${TOEPASSING}"
  DeleteRegKey HKLM "${SLEUTEL}"
SectionEnd
