// The foundation program's DXF export options. The template is empty: the procedure lays out
// every control when the dialog opens.

DIALOG FND_DXFOUT_DIALOG 0 0 325 605
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Export DXF File"
FONT 8 "MS Sans Serif"
BEGIN
END

// The progress of a DXF export: its headline, its current step and a bar the procedure adds.
DIALOG IMPORT_EXPORT_DLG 0 0 240 70
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "DXF Export File Progress"
FONT 8 "MS Sans Serif"
BEGIN
    LTEXT "", 7000, 8, 8, 224, 10
    LTEXT "", 7001, 8, 22, 224, 10
END
