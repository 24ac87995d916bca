// The "Footing Detail" window's dialogs: the report options, with their save-as-defaults box,
// and the new size asked for before a single footing is redesigned.

DIALOG FOOTDETAILOPTDLG 0 0 250 250
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Report Options"
FONT 8 "MS Sans Serif"
BEGIN
    GROUPBOX "Header", -1, 6, 4, 238, 24
    AUTORADIOBUTTON "Full (3 lines)", 2200, 12, 14, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Minimum (1 line)", 2201, 120, 14, 100, 10
    AUTOCHECKBOX "Sketch", 2202, 12, 34, 200, 10, WS_GROUP | WS_TABSTOP
    AUTOCHECKBOX "Details ", 2215, 12, 46, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Bottom Rebar Plan ", 2218, 24, 58, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Footing Elevation ", 2217, 24, 70, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Top Rebar Plan", 2216, 24, 82, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Pedestal Rebar Plan", 2219, 24, 94, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Geometry, Materials and Criteria", 2203, 12, 106, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Loads", 2204, 12, 118, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Include Load Direction Icons", 2205, 24, 130, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Soil bearing", 2206, 12, 142, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Show Soil Bearing Contours", 2207, 24, 154, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Footing Shear Check", 2210, 12, 166, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Pedestal Design ", 2220, 12, 178, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Concrete Bearing Check", 2211, 12, 190, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Overturning Check", 2213, 12, 202, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Sliding Check", 2214, 12, 214, 200, 10, WS_TABSTOP
    AUTOCHECKBOX "Save the Current Settings as Default", 2212, 12, 230, 150, 10, WS_TABSTOP
    DEFPUSHBUTTON "&Ok", IDOK, 190, 228, 50, 14, WS_TABSTOP
END

DIALOG FOOTREDESIGNDLG 0 0 220 90
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Set a new size for the footing..."
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Length", -1, 10, 10, 60, 10
    EDITTEXT 4101, 80, 8, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "", 4132, 156, 10, 40, 10
    LTEXT "Width", -1, 10, 28, 60, 10
    EDITTEXT 4111, 80, 26, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "", 4142, 156, 28, 40, 10
    LTEXT "Thickness", -1, 10, 46, 60, 10
    EDITTEXT 4121, 80, 44, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "", 4152, 156, 46, 40, 10
    DEFPUSHBUTTON "OK", IDOK, 40, 68, 50, 14, WS_TABSTOP
    PUSHBUTTON "Cancel", IDCANCEL, 120, 68, 50, 14, WS_TABSTOP
END
