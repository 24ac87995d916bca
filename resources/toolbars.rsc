// The frame toolbars and the results-clearing warning.

BITMAP RESULTSWARN "images/results_warn.svg"

// Asked before an operation clears the solution results; its procedure sets the texts and
// colours and keeps the check box's answer.
DIALOG RESULTSWARNDLG 0 0 230 96
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Clear Results Warning"
FONT 8 "MS Sans Serif"
BEGIN
    CONTROL "RESULTSWARN", 0, "Static", SS_BITMAP, 8, 8, 21, 21
    CTEXT "This operation will cause the current results to be cleared!", 14010, 34, 10, 190, 10
    CTEXT "Do you wish to continue?", 14011, 34, 24, 190, 10
    AUTOCHECKBOX "Always display this warning before clearing results?", 4518, 20, 44, 200, 12, WS_TABSTOP
    DEFPUSHBUTTON "&Yes", IDOK, 55, 70, 50, 14, WS_TABSTOP
    PUSHBUTTON "&No", IDCANCEL, 125, 70, 50, 14, WS_TABSTOP
END

// Tooltips of the view toolbar's drop-down buttons, by command.
STRINGTABLE
BEGIN
    38002 "Show Reactions-Moments"
    38005 "Display Member Color Basis"
    38011 "Show Plate Contours - Forces"
    38017 "Show Deflected Diagram"
    38026 "Show Design Strip Rebar"
    38027 "Show Design Strips"
    38028 "Show Design Strips - Auto Cuts"
    38029 "Show Design Cuts"
    38030 "Show Soil Regions"
    38031 "Show Design Strips diagrams"
    38036 "Show Piles"
    38037 "Show Pile Caps"
END

// Drop-down menus of the view toolbar: the first submenu lists the choices.
MENU TBBTN_REACTIONS_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50145
        MENUITEM "X Direction", 50000
        MENUITEM "Y Direction", 50001
        MENUITEM "Z Direction", 50002
        MENUITEM "X Axis Moment", 50003
        MENUITEM "Y Axis Moment", 50004
        MENUITEM "Z Axis Moment", 50005
    END
END

MENU TBBTN_FDN_REACTIONS_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50145
        MENUITEM "X Direction", 50000
        MENUITEM "Y Direction", 50001
        MENUITEM "Z Direction", 50002
        MENUITEM "X Axis Moment", 50003
        MENUITEM "Y Axis Moment", 50004
        MENUITEM "Z Axis Moment", 50005
    END
END

MENU TBBTN_DEFLECTION_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50158
        MENUITEM "With Undeflected Shadow", 50140
        MENUITEM "Without Undeflected Shadow", 50141
    END
END

MENU TBBTN_FND_PILECAPS_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50201
        MENUITEM "Wireframe", 50202
        MENUITEM "Wireframe w/ Local Axes", 50203
        MENUITEM "Wireframe w/ Pile Label", 50204
        MENUITEM "Rendered", 50205
    END
END

MENU TBBTN_FND_MEMBER_COLOR_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50171
        MENUITEM "Material Set", 50122
        MENUITEM "Shape Group", 50123
    END
END

MENU TBBTN_FND_PLATE_FORCE_CONTOUR_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50167
        MENUITEM "QZ", 50115
        MENUITEM "QX", 50116
        MENUITEM "MZ", 50117
        MENUITEM "MX", 50118
        MENUITEM "MXZ", 50119
        MENUITEM "Soil Pressure", 50120
        MENUITEM "Displacement", 50121
    END
END

MENU TBBTN_FND_PILESPOILE_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50197
        MENUITEM "Wireframe", 50198
        MENUITEM "Wireframe w/ Local Axes", 50199
        MENUITEM "Rendered", 50200
    END
END

MENU TBBTN_FND_REBAR_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50172
        MENUITEM "Display Rebar Span at 1/3", 50124
        MENUITEM "Display Rebar Span at 1/2", 50125
        MENUITEM "Display Rebar Span at 2/3", 50126
    END
END

MENU TBBTN_FND_DESIGNSTRIP_LABEL_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50179
        MENUITEM "No Label", 50127
        MENUITEM "Labeling", 50128
        MENUITEM "Design Rules", 50129
    END
END

MENU TBBTN_FND_DESIGNCUT_AUTO_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50183
        MENUITEM "No Label", 50184
        MENUITEM "Labeling", 50185
        MENUITEM "Rebar", 50186
    END
END

MENU TBBTN_FND_DESIGNSCUT_LABEL_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50168
        MENUITEM "No Label", 50182
        MENUITEM "Labeling", 50132
        MENUITEM "Rebar", 50133
        MENUITEM "Design Rules", 50134
    END
END

MENU TBBTN_FND_SOIL_REGION_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50135
        MENUITEM "No Label", 50187
        MENUITEM "Label", 50136
        MENUITEM "Subgrade Modulus", 50137
    END
END

MENU TBBTN_FND_DESIGNSTRIP_DIAGRAMS_POPUP_MENU
BEGIN
    POPUP ""
    BEGIN
        MENUITEM "None", 50170
        MENUITEM "Out of Plane Moment", 50138
        MENUITEM "Out of Plane Shear", 50139
    END
END
