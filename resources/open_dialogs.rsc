// The Save Results question asked after a model with results is saved.

DIALOG SAVERESULTS 0 0 220 92
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Save Results"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Tellar results are available. Would you like to save them?", 14010, 10, 8, 200, 20
    AUTOCHECKBOX "Save Static Results? ", 960, 20, 32, 150, 10
    AUTOCHECKBOX "Save Dynamic Results? ", 961, 20, 46, 150, 10
    DEFPUSHBUTTON "&Save Results", IDOK, 10, 70, 95, 14
    PUSHBUTTON "&Don't Save Results", IDCANCEL, 115, 70, 95, 14
END

DIALOG KZSAVERESULTS 0 0 220 64
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Save Results"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Kazmira results are available. Would you like to save them?", 14010, 10, 8, 200, 20
    DEFPUSHBUTTON "&Save Results", IDOK, 10, 42, 95, 14
    PUSHBUTTON "&Don't Save Results", IDCANCEL, 115, 42, 95, 14
END

DIALOG FNDSAVERESULTS 0 0 220 64
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Save Results"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Grundo results are available. Would you like to save them?", 14010, 10, 8, 200, 20
    DEFPUSHBUTTON "&Save Results", IDOK, 10, 42, 95, 14
    PUSHBUTTON "&Don't Save Results", IDCANCEL, 115, 42, 95, 14
END
