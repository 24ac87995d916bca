// The foundation program's DXF export options. The template is empty: the procedure lays out
// every control when the dialog opens.

DIALOG FND_DXFOUT_DIALOG 0 0 325 605
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Export DXF File"
FONT 8 "MS Sans Serif"
BEGIN
END
