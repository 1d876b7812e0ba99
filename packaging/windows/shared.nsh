; What the installer and the uninstaller share: the program's entry in Apps & features,
; their version information and languages, a window kept above the program's pinned
; window, and the refusal to change a file of the program while it runs.
;
; Each script defines VERSION and DESCRIPTION before it includes this file, and calls
; findRunningMark in its .onInit.

Unicode true
; Debian 12's Wine runs 64-bit programs only, and the program is 64-bit anyway.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define APP_ID "io.github.varavezu.Varavezu"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "Varavezu"
ShowInstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Varavezu"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${DESCRIPTION}"
VIAddVersionKey /LANG=0 "CompanyName" "The Varavezu developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "GNU General Public License, version 3 or later"

!include "LogicLib.nsh"
!include "MUI2.nsh"
; The program's pin keeps its window above every other: so is this one, from its start.
!define MUI_CUSTOMFUNCTION_GUIINIT keepAbove

; The name of the mutex that the program holds while it runs: Local\varavezu-running-SID,
; SID the user's security identifier (src/app/InstancePlatformWindows.cpp makes it).
Var runningMark

!macro VZ_LANGUAGES
  ; The program speaks Chinese; on a Windows of another language this speaks English.
  !insertmacro MUI_LANGUAGE "SimpChinese"
  !insertmacro MUI_LANGUAGE "English"
  LangString programRuns ${LANG_SIMPCHINESE} "Varavezu 正在运行，请先关闭后重试。"
  LangString programRuns ${LANG_ENGLISH} "Varavezu is running. Close it, then retry."
!macroend

Function keepAbove
  ; HWND_TOPMOST, neither moved nor resized (SWP_NOMOVE | SWP_NOSIZE)
  System::Call 'user32::SetWindowPos(p $HWNDPARENT, p -1, i 0, i 0, i 0, i 0, i 3)'
FunctionEnd

; The user's SID as the program reads it from its process token; the user name, as
; there, when the token cannot be read.
Function findRunningMark
  Push $0
  Push $1
  Push $2
  Push $3
  ReadEnvStr $3 USERNAME
  ; TOKEN_QUERY of the process's own token (-1, the current process), TokenUser.
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r0) i .r1'
  ${If} $1 <> 0
    System::Call 'advapi32::GetTokenInformation(p r0, i 1, p 0, i 0, *i .r1)'
    System::Alloc $1
    Pop $2
    System::Call 'advapi32::GetTokenInformation(p r0, i 1, p r2, i r1, *i .r1) i .r1'
    ${If} $1 <> 0
      ; TOKEN_USER begins with the pointer to the SID.
      System::Call '*$2(p .r1)'
      System::Call 'advapi32::ConvertSidToStringSidW(p r1, *p .r1) i .r2'
      ${If} $2 <> 0
        System::Call 'kernel32::lstrcpyW(w .r3, p r1)'
        System::Call 'kernel32::LocalFree(p r1)'
      ${EndIf}
    ${EndIf}
    System::Free $2
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  StrCpy $runningMark "Local\varavezu-running-$3"
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Returns once the program does not run. While it runs, asks for it to be closed, with
; Retry and Cancel; Cancel, and a silent run at once, end with exit code 2 before
; anything has changed. A mutex that exists but cannot be opened (another account made
; it under the user's name) counts as running: nothing is changed rather than too much.
Function requireProgramClosed
  Push $0
  Push $1
  check:
    ; SYNCHRONIZE access is enough to learn that it exists.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "$runningMark") p .r0 ?e'
    Pop $1
    ${If} $0 <> 0
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 5 ; ERROR_ACCESS_DENIED
      Pop $1
      Pop $0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION|MB_TOPMOST|MB_SETFOREGROUND "$(programRuns)" \
      /SD IDCANCEL IDRETRY check
  Pop $1
  Pop $0
  SetErrorLevel 2
  Abort
FunctionEnd
