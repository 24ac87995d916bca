// The resultant of an internal force summation across a cut line, and the one-line input box.

DIALOG 10701 0 0 300 196
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Internal Force Summation"
FONT 8 "MS Sans Serif"
BEGIN
    GROUPBOX "Location Information", 10715, 6, 4, 140, 98
    LTEXT "Geometric Center of Selected Items:", -1, 12, 16, 130, 10
    LTEXT "X:", -1, 14, 30, 12, 10
    LTEXT "", 10702, 30, 30, 110, 10
    LTEXT "Y:", -1, 14, 42, 12, 10
    LTEXT "", 10704, 30, 42, 110, 10
    LTEXT "Z:", -1, 14, 54, 12, 10
    LTEXT "", 10703, 30, 54, 110, 10
    LTEXT "Vector Normal to Cutting Plane:", -1, 12, 68, 130, 10
    LTEXT "X:", -1, 14, 80, 12, 10
    LTEXT "", 10711, 30, 80, 30, 10
    LTEXT "Y:", -1, 62, 80, 12, 10
    LTEXT "", 10713, 76, 80, 30, 10
    LTEXT "Z:", -1, 108, 80, 12, 10
    LTEXT "", 10712, 122, 80, 22, 10
    GROUPBOX "Resultant Forces / Moments", 10716, 154, 4, 140, 98
    LTEXT "F1:", -1, 160, 18, 14, 10
    LTEXT "", 10705, 176, 18, 110, 10
    LTEXT "F2:", -1, 160, 30, 14, 10
    LTEXT "", 10707, 176, 30, 110, 10
    LTEXT "F3:", -1, 160, 42, 14, 10
    LTEXT "", 10706, 176, 42, 110, 10
    LTEXT "M1:", -1, 160, 58, 14, 10
    LTEXT "", 10708, 176, 58, 110, 10
    LTEXT "M2:", -1, 160, 70, 14, 10
    LTEXT "", 10710, 176, 70, 110, 10
    LTEXT "M3:", -1, 160, 82, 14, 10
    LTEXT "", 10709, 176, 82, 110, 10
    CONTROL "", 10700, "STATIC", SS_BITMAP, 8, 110, 40, 40
    LTEXT "The origin is the geometric center.", -1, 56, 112, 238, 10
    LTEXT "The 1 axis is defined by the user selected points A and B.", -1, 56, 124, 238, 10
    LTEXT "The 3 axis is normal to the model view.", -1, 56, 136, 238, 10
    DEFPUSHBUTTON "OK", IDOK, 60, 172, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 125, 172, 50, 14
    PUSHBUTTON "Help", 10714, 190, 172, 50, 14
END

DIALOG INPUTBOXDLG 0 0 220 70
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION ""
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 378, 7, 6, 206, 10
    EDITTEXT 379, 7, 20, 206, 12, ES_AUTOHSCROLL
    DEFPUSHBUTTON "OK", IDOK, 50, 48, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 120, 48, 50, 14
END
