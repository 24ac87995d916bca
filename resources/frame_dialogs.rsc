// The frame dialogs: starting a model, solution choices, printing and report selection.
//
// The "Starting a Model" panels keep the recent-file buttons 110 to 114 evenly spaced inside the
// group box 172, with the check box 365 and Close below the group: the panel's procedure removes
// unused buttons and moves those two up by the height it takes away.

DIALOG FNDNEWFILEDLG 0 0 260 276
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Starting a Model"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Create a New Model...", 450, 8, 6, 240, 10
    PUSHBUTTON "", 4303, 12, 20, 24, 20, BS_BITMAP
    LTEXT "Start by drawing beams", 451, 42, 26, 200, 10
    PUSHBUTTON "", 4301, 12, 44, 24, 20, BS_BITMAP
    LTEXT "Start by drawing slabs", 452, 42, 50, 200, 10
    PUSHBUTTON "", 4306, 12, 68, 24, 20, BS_BITMAP
    LTEXT "Start by drawing retaining walls", 453, 42, 74, 200, 10
    PUSHBUTTON "", 4256, 12, 92, 24, 20, BS_BITMAP
    LTEXT "Start from a circular foundation template", 454, 42, 98, 200, 10
    AUTOCHECKBOX "Open the Global Parameters window also", 366, 12, 116, 220, 10
    GROUPBOX "or Reload a Previously Created Model", 172, 6, 130, 248, 122
    PUSHBUTTON "", 101, 12, 142, 24, 20, BS_BITMAP
    LTEXT "Open an existing model file", 459, 42, 148, 200, 10
    LTEXT "Or click here to open a recently accessed file :", 171, 12, 166, 236, 10
    PUSHBUTTON "", 110, 12, 178, 236, 12
    PUSHBUTTON "", 111, 12, 192, 236, 12
    PUSHBUTTON "", 112, 12, 206, 236, 12
    PUSHBUTTON "", 113, 12, 220, 236, 12
    PUSHBUTTON "", 114, 12, 234, 236, 12
    AUTOCHECKBOX "Don't show this panel when starting a model", 365, 8, 258, 180, 10
    PUSHBUTTON "Close", IDCANCEL, 204, 256, 50, 14
END

DIALOG NEWFILEDLG 0 0 260 300
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Starting a Model"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Create a New Model...", 450, 8, 6, 240, 10
    PUSHBUTTON "", 3602, 12, 20, 24, 20, BS_BITMAP
    LTEXT "Start by drawing members", 451, 42, 26, 200, 10
    PUSHBUTTON "", 3598, 12, 44, 24, 20, BS_BITMAP
    LTEXT "Start by drawing wall panels", 452, 42, 50, 200, 10
    PUSHBUTTON "", 3608, 12, 68, 24, 20, BS_BITMAP
    LTEXT "Start by drawing plates", 453, 42, 74, 200, 10
    PUSHBUTTON "", 3628, 12, 92, 24, 20, BS_BITMAP
    LTEXT "Start by drawing solids", 454, 42, 98, 200, 10
    PUSHBUTTON "", 161, 12, 116, 24, 20, BS_BITMAP
    LTEXT "Start from a structure template", 455, 42, 122, 200, 10
    AUTOCHECKBOX "Open the Global Parameters window also", 366, 12, 140, 220, 10
    GROUPBOX "or Reload a Previously Created Model", 172, 6, 154, 248, 122
    PUSHBUTTON "", 101, 12, 166, 24, 20, BS_BITMAP
    LTEXT "Open an existing model file", 459, 42, 172, 200, 10
    LTEXT "Or click here to open a recently accessed file :", 171, 12, 190, 236, 10
    PUSHBUTTON "", 110, 12, 202, 236, 12
    PUSHBUTTON "", 111, 12, 216, 236, 12
    PUSHBUTTON "", 112, 12, 230, 236, 12
    PUSHBUTTON "", 113, 12, 244, 236, 12
    PUSHBUTTON "", 114, 12, 258, 236, 12
    AUTOCHECKBOX "Don't show this panel when starting a model", 365, 8, 282, 180, 10
    PUSHBUTTON "Close", IDCANCEL, 204, 280, 50, 14
END

DIALOG KZNEWFILEDLG 0 0 260 276
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Starting a Model"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Create a New Model...", 450, 8, 6, 240, 10
    PUSHBUTTON "", 4250, 12, 20, 24, 20, BS_BITMAP
    LTEXT "Start by drawing a new floor plan", 451, 42, 26, 200, 10
    PUSHBUTTON "", 701, 12, 44, 24, 20, BS_BITMAP
    LTEXT "Start from a project grid", 452, 42, 50, 200, 10
    AUTOCHECKBOX "Open the Global Parameters window also", 366, 12, 116, 220, 10
    GROUPBOX "or Reload a Previously Created Model", 172, 6, 130, 248, 122
    PUSHBUTTON "", 101, 12, 142, 24, 20, BS_BITMAP
    LTEXT "Open an existing model file", 459, 42, 148, 200, 10
    LTEXT "Or click here to open a recently accessed file :", 171, 12, 166, 236, 10
    PUSHBUTTON "", 110, 12, 178, 236, 12
    PUSHBUTTON "", 111, 12, 192, 236, 12
    PUSHBUTTON "", 112, 12, 206, 236, 12
    PUSHBUTTON "", 113, 12, 220, 236, 12
    PUSHBUTTON "", 114, 12, 234, 236, 12
    AUTOCHECKBOX "Don't show this panel when starting a model", 365, 8, 258, 180, 10
    PUSHBUTTON "Close", IDCANCEL, 204, 256, 50, 14
END

DIALOG SOLVEBUTTONDLG 0 0 220 150
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Solution Choices"
FONT 8 "MS Sans Serif"
BEGIN
    AUTORADIOBUTTON "Single Combination", 3021, 10, 10, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Envelope", 3022, 10, 26, 100, 10
    AUTORADIOBUTTON "Batch", 3023, 10, 42, 100, 10
    AUTORADIOBUTTON "Dynamics", 3024, 10, 58, 100, 10
    AUTORADIOBUTTON "Design Footings", 3027, 10, 74, 100, 10
    AUTORADIOBUTTON "Design Connections", 3028, 10, 90, 100, 10
    COMBOBOX 3355, 112, 8, 100, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP
    DEFPUSHBUTTON "Solve", 3026, 10, 126, 60, 14, WS_GROUP
    PUSHBUTTON "Cancel", IDCANCEL, 80, 126, 60, 14
    PUSHBUTTON "Help", 5020, 150, 126, 60, 14
END

DIALOG PRNDLG 0 0 280 196
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Graphic Print Options"
FONT 8 "MS Sans Serif"
BEGIN
    GROUPBOX "Orientation", -1, 8, 6, 120, 40
    AUTORADIOBUTTON "Portrait", 3400, 16, 18, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Landscape", 3401, 16, 30, 100, 10
    AUTOCHECKBOX "Draw the title bar?", 3402, 140, 18, 130, 10, WS_GROUP | WS_TABSTOP
    LTEXT "Scale Factor for Symbols, Diagrams, etc.:", -1, 8, 56, 180, 10
    EDITTEXT 3404, 200, 54, 60, 12, ES_AUTOHSCROLL
    LTEXT "Scale Factor for Printing the Text:", -1, 8, 72, 180, 10
    EDITTEXT 3407, 200, 70, 60, 12, ES_AUTOHSCROLL
    LTEXT "Sketch #:", -1, 8, 88, 60, 10
    EDITTEXT 3408, 70, 86, 50, 12, ES_AUTOHSCROLL
    LTEXT "Sketch Prefix:", -1, 130, 88, 60, 10
    EDITTEXT 3409, 200, 86, 60, 12, ES_AUTOHSCROLL
    LTEXT "Comments:", -1, 8, 104, 60, 10
    EDITTEXT 3403, 8, 116, 264, 28, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL
    DEFPUSHBUTTON "C&ontinue...", IDOK, 8, 154, 60, 14
    PUSHBUTTON "&Cancel Print", IDCANCEL, 74, 154, 60, 14
    PUSHBUTTON "&Page Setup", 3405, 140, 154, 60, 14
    PUSHBUTTON "Help", 5020, 206, 154, 60, 14
    PUSHBUTTON "Print a &Report Instead...", 3406, 8, 174, 126, 14
END

DIALOG PRINTDLG 0 0 200 90
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Printing"
FONT 8 "MS Sans Serif"
BEGIN
    CONTROL "", 14003, "STATIC", SS_BITMAP, 8, 8, 32, 32
    LTEXT "", 14000, 48, 8, 144, 10
    LTEXT "", 14001, 48, 22, 144, 10
    LTEXT "", 14002, 48, 36, 144, 10
    PUSHBUTTON "Cancel", IDCANCEL, 75, 68, 50, 14
END

// The monitor of a report print job.
DIALOG PRINTMONITORDLG 100 50 100 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE
CAPTION "Printing"
FONT 8 "Helv"
BEGIN
    CONTROL "", 14003, "STATIC", SS_BITMAP, 32, 10, 32, 28
    CTEXT "Printer Name", 14000, 10, 40, 80, 10
    CTEXT "xxx DPI x yyy DPI", 14001, 10, 50, 80, 10
    CTEXT "Page #", 14002, 10, 60, 80, 10
    DEFPUSHBUTTON "&Cancel", IDCANCEL, 30, 80, 40, 14
END

DIALOG DETAILDLG 0 0 200 70
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Member Detail Report"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Member Label:", -1, 8, 12, 60, 10
    EDITTEXT 203, 70, 10, 120, 12, ES_AUTOHSCROLL
    DEFPUSHBUTTON "OK", IDOK, 40, 46, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 110, 46, 50, 14
END

DIALOG 3477 0 0 200 70
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE
CAPTION "Diaphragm Detail Report"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Diaphragm:", -1, 8, 12, 60, 10
    COMBOBOX 3355, 70, 10, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "Open", IDOK, 40, 46, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 110, 46, 50, 14
END

// Until report printing exists, the report dialog only offers to close.
DIALOG PRINTREPORT_DIALOG 0 0 200 60
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Print Reports"
FONT 8 "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", IDOK, 40, 36, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 110, 36, 50, 14
END

// The Edit Shape dialog makes every control itself and sizes its window by the shape type.
DIALOG EditShape_Dialog 0 0 10 10
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Edit Shape"
FONT 8 "Helv"
BEGIN
END

// The Shape Selection dialog makes its tabs, pages and buttons itself and sizes its window.
DIALOG SHAPES_DIALOG 0 0 10 10
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Shape Selection"
FONT 8 "Helv"
BEGIN
END

// The Add Shape dialog lays out the property boxes of the shape type it adds.
DIALOG AddShape_Dialog 0 0 10 10
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Add Shape"
FONT 8 "Helv"
BEGIN
END
