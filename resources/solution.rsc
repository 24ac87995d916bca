// The solution progress dialog shared by the solution dialogs of every program and by the
// footing design dialogs: the phase line, the step line, the progress bar the procedure adds
// between them, and Cancel.

DIALOG SOLVEDLG 0 0 220 80
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Solution"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "Solution In Progress...", 371, 7, 6, 206, 10
    LTEXT " ", 370, 7, 18, 206, 10
    PUSHBUTTON "&Cancel", IDCANCEL, 85, 60, 50, 14
END
