; The setup program of Rivamo for 64-bit Windows: rivamo.exe under Program Files, a Start-menu
; entry that opens a command prompt where `rivamo` runs, and an uninstaller (also under Apps).
; No file type is associated. `/S` installs and uninstalls without asking.
; Made by the Windows build (packaging/windows/CMakeLists.txt), by hand:
;   makensis -DVERSIE=2.2 -DVERSIE_VIER=2.2.0.0 -DPROGRAMMA=build-windows/rivamo.exe \
;     -DUITVOER=build-windows/rivamo-2.2-setup.exe packaging/windows/rivamo.nsi

!ifndef VERSIE | VERSIE_VIER | PROGRAMMA | UITVOER
  !error "VERSIE, VERSIE_VIER, PROGRAMMA and UITVOER must be given with -D"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS Win10

!define SLEUTEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rivamo"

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
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; rivamo.exe is a console program that keeps its settings and work file in the current folder,
  ; so the entry opens a command prompt in the user's own folder with the program on its PATH.
  CreateShortcut "$SMPROGRAMS\Rivamo.lnk" "$SYSDIR\cmd.exe" \
    '/k "set "PATH=$INSTDIR;%PATH%" & cd /d "%USERPROFILE%" & rivamo.exe /?"' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "Rivamo ${VERSIE}"

  WriteRegStr HKLM "${SLEUTEL}" "DisplayName" "Rivamo ${VERSIE}"
  WriteRegStr HKLM "${SLEUTEL}" "DisplayVersion" "${VERSIE}"
  WriteRegStr HKLM "${SLEUTEL}" "Publisher" "Rivamo project"
  WriteRegStr HKLM "${SLEUTEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${SLEUTEL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${SLEUTEL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${SLEUTEL}" "NoModify" 1
  WriteRegDWORD HKLM "${SLEUTEL}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Rivamo.lnk"
  Delete "$INSTDIR\rivamo.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${SLEUTEL}"
SectionEnd
