; Windows installer of quorvel (Inno Setup 6).
;
; It installs for the current Windows user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\quorvel, and registers its uninstaller under that user's
; "Apps & features". The program's self-update downloads this installer and starts it as
;
;   quorvel-windows-x64-<version>.exe /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS /AUTOUPDATE=1
;
; The first four are Setup's own switches (no window, no message boxes, no reboot, close a
; quorvel that still holds its files); /AUTOUPDATE=1 makes Setup start quorvel again once the
; new files are in place.
;
; Built by `cmake --build --preset windows-release --target installer`, which installs the
; program into a staging folder and runs
;   iscc /DStageDir=<staging folder> /DAppVersion=<version> /DAppBuild=<build number> installer\quorvel.iss
; The version and the build number are those of the project (CMakeLists.txt); this script has none
; of its own.

#ifndef AppVersion
  #error Pass the program's version: iscc /DAppVersion=<version> quorvel.iss
#endif
; The fourth part of the version resource of quorvel.exe (host\win\quorvel.rc).
#ifndef AppBuild
  #error Pass the program's build number: iscc /DAppBuild=<build number> quorvel.iss
#endif
#ifndef StageDir
  #error Pass the folder the program was installed into: iscc /DStageDir=<folder> quorvel.iss
#endif

[Setup]
; The identity of the installation: every version installs over the previous one only while this
; stays the same.
AppId={{01AC7777-51EA-4075-8D47-17828E740EC5}
AppName=quorvel
AppVersion={#AppVersion}
AppVerName=quorvel {#AppVersion}
AppPublisher=quorvel
AppPublisherURL=https://www.quorvel.example/
VersionInfoVersion={#AppVersion}.{#AppBuild}
VersionInfoProductName=quorvel
VersionInfoDescription=quorvel Task Marketplace Setup
; Per user: no elevation, and no way to switch to an all-users installation, which the
; self-update (running as the member) could not replace.
PrivilegesRequired=lowest
DefaultDirName={autopf}\quorvel
DisableProgramGroupPage=yes
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
MinVersion=10.0
OutputBaseFilename=quorvel-windows-x64-{#AppVersion}
SetupIconFile=..\host\win\quorvel.ico
WizardStyle=modern
Compression=lzma2/max
SolidCompression=yes
Uninstallable=yes
UninstallDisplayName=quorvel
UninstallDisplayIcon={app}\quorvel.exe
; A running quorvel holds its files: close it (the self-update's /CLOSEAPPLICATIONS) through the
; Restart Manager. Restarting is the [Run] entry's work below, so the Restart Manager does not.
CloseApplications=yes
CloseApplicationsFilter=*.exe,*.dll
RestartApplications=no
ShowLanguageDialog=no

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
; Setup's own texts in Simplified Chinese where this Inno Setup ships them.
#if FileExists(AddBackslash(CompilerPath) + "Languages\ChineseSimplified.isl")
Name: "zh"; MessagesFile: "compiler:Languages\ChineseSimplified.isl"
#endif

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"; Flags: unchecked

[InstallDelete]
; The application library folder is replaced as a whole, so nothing an older version had there
; is loaded by the new one.
Type: filesandordirs; Name: "{app}\data"

[Files]
; quorvel.exe, its DLLs and plugins, and the application library in data\, as installed by CMake.
Source: "{#StageDir}\*"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs createallsubdirs

[Icons]
Name: "{autoprograms}\quorvel"; Filename: "{app}\quorvel.exe"
Name: "{autodesktop}\quorvel"; Filename: "{app}\quorvel.exe"; Tasks: desktopicon

[Run]
; Installed by hand: offer to start the program on the last page.
Filename: "{app}\quorvel.exe"; Description: "{cm:LaunchProgram,quorvel}"; Flags: nowait postinstall skipifsilent
; Installed by the self-update (always very silent): start the program again, without waiting
; for it to end.
Filename: "{app}\quorvel.exe"; Flags: nowait; Check: IsAutoUpdate

[Code]
// True when the self-update started Setup (/AUTOUPDATE=1).
function IsAutoUpdate: Boolean;
begin
  Result := ExpandConstant('{param:AUTOUPDATE|0}') = '1';
end;

// Uninstalling also removes the installers the self-update downloaded into the temporary folder.
// The member's session (%LOCALAPPDATA%\Vantiro) and language choice (%LOCALAPPDATA%\quorvel)
// stay: they belong to the member, not to the program.
procedure CurUninstallStepChanged(CurUninstallStep: TUninstallStep);
begin
  if CurUninstallStep = usPostUninstall then
    DelTree(AddBackslash(GetTempDir) + 'quorvel-update', True, True, True);
end;
