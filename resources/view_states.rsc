// Saved selection states, saved views and the question before results are excluded.

DIALOG SAVESELDLG 0 0 260 84
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Save or Retrieve Selection States"
FONT 8, "MS Sans Serif"
BEGIN
    COMBOBOX 5713, 8, 10, 244, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "&Retrieve", 5714, 8, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Save", 5715, 58, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Delete", 5716, 108, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Help", 5020, 158, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Close", 2, 208, 40, 44, 14, WS_TABSTOP
END

DIALOG SELECTDESCDLG 0 0 260 64
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Saved Selection State Description"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Please enter a description for the selection state:", 14010, 8, 6, 244, 10
    EDITTEXT 14200, 8, 20, 244, 12, ES_AUTOHSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "&Ok", 1, 105, 42, 50, 14, WS_TABSTOP
END

DIALOG SAVEVIEWDLG 0 0 260 84
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Save or Retrieve Views"
FONT 8, "MS Sans Serif"
BEGIN
    COMBOBOX 5717, 8, 10, 244, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "&Retrieve", 5718, 8, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Save", 5719, 58, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Delete", 5720, 108, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Help", 5020, 158, 40, 44, 14, WS_TABSTOP
    PUSHBUTTON "&Close", 2, 208, 40, 44, 14, WS_TABSTOP
END

DIALOG VIEWDESCDLG 0 0 260 64
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Saved View Description"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Please enter a description for the view:", 14010, 8, 6, 244, 10
    EDITTEXT 14200, 8, 20, 244, 12, ES_AUTOHSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "&Ok", 1, 105, 42, 50, 14, WS_TABSTOP
END

DIALOG EXCLUDEDLG 0 0 300 110
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Exclude Results Confirmation"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "You've requested results be listed in the browsers ONLY for the items", 450, 8, 6, 284, 10
    LTEXT "(joints, members, wall panels, plates and solids) currently selected.", 451, 8, 18, 284, 10
    LTEXT "All UNselected items will be EXCLUDED from the results listings.", 452, 8, 30, 284, 10
    LTEXT "Do you wish to continue?", -1, 8, 46, 284, 10
    AUTOCHECKBOX "Always display this confirmation before excluding results?", 4504, 8, 62, 284, 10, WS_TABSTOP
    DEFPUSHBUTTON "&Yes", 1, 90, 86, 50, 14, WS_TABSTOP
    PUSHBUTTON "&No", 2, 160, 86, 50, 14, WS_TABSTOP
END
