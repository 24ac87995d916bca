// The small progress dialogs of long operations. They take no input except the switching
// dialogs' Cancel; the operation that opens one adds its progress bar (the switching dialogs'
// procedure adds theirs) and writes its stage into the static text.

DIALOG ANIMATEPBDLG 0 0 200 56
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Build Animation"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 370, 7, 8, 186, 10
END

DIALOG ASSEMBLE3D 0 0 200 56
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Assembling"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 14010, 7, 8, 186, 10
END

DIALOG NOTIONALLOADPB 0 0 200 56
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Notional Load"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 370, 7, 8, 186, 10
END

DIALOG SEISMICLOADPB 0 0 200 56
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Seismic Load"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Generating Seismic load...", 370, 7, 8, 186, 10
END

DIALOG SWITCH3D_TO_FND 0 0 200 80
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Switch to Grundo"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 370, 7, 8, 186, 10
    PUSHBUTTON "Cancel", IDCANCEL, 75, 60, 50, 14
END

DIALOG SWITCHFND_TO_3D 0 0 200 80
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Switch to Tellar"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 370, 7, 8, 186, 10
    PUSHBUTTON "Cancel", IDCANCEL, 75, 60, 50, 14
END
