; SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer of the Windows program: makensis -DVERSIONE=... -DSTADIO=the
; installed program's folder -DUSCITA=the installer's path. A 64-bit stub,
; since 64-bit Windows is what schools have and a 64-bit-only Wine runs no
; other. /S installs silently, for many computers at once.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include x64.nsh

!define NOME "Brenvalo biblioteca"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brenvalo"

Name "${NOME}"
OutFile "${USCITA}"
InstallDir "$PROGRAMFILES64\Brenvalo"
BrandingText "${NOME} ${VERSIONE}"
VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${NOME}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "CompanyName" "Edizioni Brenvalo"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "2026 Edizioni Brenvalo, GPL-3.0-or-later"

!define MUI_ICON "${STADIO}\brenvalo.ico"
!define MUI_UNICON "${STADIO}\brenvalo.ico"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STADIO}\licenze\GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
    ; The program and its registry entries are 64-bit.
    SetRegView 64
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP|MB_OK "${NOME} richiede Windows a 64 bit." /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Programma"
    SetOutPath "$INSTDIR"
    File /r "${STADIO}\*"
    WriteUninstaller "$INSTDIR\Disinstalla.exe"

    ; For every user: the catalogue is each user's, in their own Documents,
    ; where the shortcut starts the program, since the program keeps the
    ; catalogue in the folder it starts in.
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\${NOME}"
    StrCpy $OUTDIR "%USERPROFILE%\Documents"
    CreateShortCut "$SMPROGRAMS\${NOME}\${NOME}.lnk" "$INSTDIR\brenvalo.exe" "" \
        "$INSTDIR\brenvalo.exe" 0
    CreateShortCut "$SMPROGRAMS\${NOME}\Guida.lnk" "$INSTDIR\guida\index.html"
    SetOutPath "$INSTDIR"

    WriteRegStr HKLM "${CHIAVE}" "DisplayName" "${NOME}"
    WriteRegStr HKLM "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
    WriteRegStr HKLM "${CHIAVE}" "Publisher" "Edizioni Brenvalo"
    WriteRegStr HKLM "${CHIAVE}" "URLInfoAbout" "https://www.brenvalo.it/"
    WriteRegStr HKLM "${CHIAVE}" "DisplayIcon" "$INSTDIR\brenvalo.exe"
    WriteRegStr HKLM "${CHIAVE}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla.exe"'
    WriteRegStr HKLM "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /S'
    WriteRegDWORD HKLM "${CHIAVE}" "NoModify" 1
    WriteRegDWORD HKLM "${CHIAVE}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: the catalogues in the users'
; folders, their backups and the recovery copies in %LOCALAPPDATA%\Brenvalo
; stay, as does anything else a user left in the program's folder.
Section "Uninstall"
    !include "${ELENCO}"
    Delete "$INSTDIR\Disinstalla.exe"
    RMDir "$INSTDIR"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${NOME}\${NOME}.lnk"
    Delete "$SMPROGRAMS\${NOME}\Guida.lnk"
    RMDir "$SMPROGRAMS\${NOME}"
    DeleteRegKey HKLM "${CHIAVE}"
SectionEnd
