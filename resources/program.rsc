// The program's resources. Format: see platform/rescomp/rescomp.cpp.

ICON GRUNDOICON "images/grundo_icon.svg"
ICON KAZMIRAICON "images/kazmira_icon.svg"
ICON TELLARICON "images/tellar_icon.svg"
CURSOR HANDCURSOR "images/hand_cursor.svg" HOTSPOT 15 16
CURSOR GRIDCURSOR "images/grid_cursor.svg" HOTSPOT 16 16

// The start-up picture, read raw by the splash window.
BITMAP ENTRY "images/entry.svg"

SOUND STARTWAV "sounds/start.wav"
SOUND ERRORWAV "sounds/error.wav"
SOUND NOTIFYWAV "sounds/notify.wav"

STRINGTABLE
BEGIN
    2062 "Solution has been terminated as requested."
END

// The foundation program's About box; start-up's About command opens it by number.
DIALOG 105 0 0 220 96
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "About Grundo"
FONT 8 "MS Sans Serif"
BEGIN
    ICON GRUNDOICON, -1, 10, 10
    LTEXT "Grundo", 40002, 44, 12, 166, 10
    LTEXT "Foundation analysis and design", -1, 44, 26, 166, 10
    LTEXT "Vexa Works", -1, 44, 40, 166, 10
    DEFPUSHBUTTON "OK", IDOK, 85, 72, 50, 14
END

// The modeless Data Entry bar. Its buttons are laid out by its procedure, which also sizes and
// places it, so the template holds only the window.
DIALOG SPREADSHEETDLG 0 0 92 200
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE
CAPTION "Data Entry"
FONT 8 "MS Sans Serif"
BEGIN
END
