// The Preferences property sheet pages: the first four of each program, then the printing and
// file location pages that every program shares.

DIALOG FND_PREFMISC 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "General"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Show 'Starting a Model' Panel when starting a new model?", 4501, 10, 10, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show Global dialog after loading a file?", 4502, 10, 24, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the starting sound when starting up the program?", 4503, 10, 38, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the error sound when showing an error message?", 4505, 10, 52, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Automatically refresh all open windows for any data change?", 4506, 10, 66, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show the toolbars?", 4507, 10, 80, 280, 10, WS_TABSTOP
    LTEXT "Automatic backup timing (minutes):", -1, 10, 100, 140, 10
    EDITTEXT 4509, 155, 98, 40, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Region :", -1, 10, 120, 140, 10
    COMBOBOX 4510, 155, 118, 130, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    PUSHBUTTON "Reset Customization Options to Their Original Settings", 4511, 10, 180, 280, 16, WS_TABSTOP
END

DIALOG FND_PREFSPREAD 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Data Entry"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Row height for Data Spreadsheets:", -1, 10, 12, 150, 10
    EDITTEXT 4520, 165, 10, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4521, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 10, 10, 12
    LTEXT "Decimal Places for Data Entry Fields:", -1, 10, 30, 150, 10
    EDITTEXT 4522, 165, 28, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    GROUPBOX "Default Label Prefixes", -1, 6, 48, 288, 156
    LTEXT "POINT Labels:", -1, 14, 62, 120, 10
    EDITTEXT 4530, 140, 60, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "BEAM Labels:", -1, 14, 78, 120, 10
    EDITTEXT 4531, 140, 76, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "PLATE Labels:", -1, 14, 94, 120, 10
    EDITTEXT 4532, 140, 92, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "SLAB Labels:", -1, 14, 110, 120, 10
    EDITTEXT 4533, 140, 108, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "SOIL REGION Labels:", -1, 14, 126, 120, 10
    EDITTEXT 4534, 140, 124, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "AREA Load Labels:", -1, 14, 142, 120, 10
    EDITTEXT 4535, 140, 140, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Design Strip Labels:", -1, 14, 158, 120, 10
    EDITTEXT 4536, 140, 156, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Design Cut Labels:", -1, 14, 174, 120, 10
    EDITTEXT 4537, 140, 172, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Retaining Wall Labels:", -1, 14, 190, 120, 10
    EDITTEXT 4538, 140, 188, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
END

DIALOG FND_PREFSOLVE 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Solution and Results"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Always warn before clearing results?", 4544, 10, 10, 280, 10, WS_TABSTOP
    LTEXT "Row height for Results Browsers:", -1, 10, 28, 150, 10
    EDITTEXT 4545, 165, 26, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4546, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 26, 10, 12
    LTEXT "Decimal Places:", -1, 10, 46, 150, 10
    EDITTEXT 4547, 165, 44, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "For rotations with an absolute value LESS THAN", -1, 10, 64, 170, 10
    EDITTEXT 4548, 185, 62, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "radians, display '0'.", -1, 240, 64, 58, 10
    AUTORADIOBUTTON "Batch results displayed by COMBINATION", 4549, 10, 84, 280, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Batch results displayed by ITEM", 4550, 10, 98, 280, 10
    AUTORADIOBUTTON "Always save results when saving input data", 4552, 10, 122, 280, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Ask before saving results with input data", 4553, 10, 136, 280, 10
    AUTORADIOBUTTON "Never save results when saving input data", 4554, 10, 150, 280, 10
END

DIALOG FND_PREFFONT 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Fonts"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Select Spreadsheet Font", 4560, 10, 8, 120, 14, WS_TABSTOP
    LTEXT "", 4570, 140, 10, 150, 10
    PUSHBUTTON "Select Browser Font", 4561, 10, 26, 120, 14, WS_TABSTOP
    LTEXT "", 4571, 140, 28, 150, 10
    PUSHBUTTON "Select Point Label Font", 4562, 10, 44, 120, 14, WS_TABSTOP
    LTEXT "", 4572, 140, 46, 150, 10
    PUSHBUTTON "Select Beam Label Font", 4563, 10, 62, 120, 14, WS_TABSTOP
    LTEXT "", 4573, 140, 64, 150, 10
    PUSHBUTTON "Select Plate Label Font", 4564, 10, 80, 120, 14, WS_TABSTOP
    LTEXT "", 4574, 140, 82, 150, 10
    PUSHBUTTON "Select Load / Force Font", 4566, 10, 98, 120, 14, WS_TABSTOP
    LTEXT "", 4576, 140, 100, 150, 10
    PUSHBUTTON "Select Graphic Info Font", 4567, 10, 116, 120, 14, WS_TABSTOP
    LTEXT "", 4577, 140, 118, 150, 10
    PUSHBUTTON "Select Printed Report Font", 4568, 10, 134, 120, 14, WS_TABSTOP
    LTEXT "", 4578, 140, 136, 150, 10
    PUSHBUTTON "Reset All Fonts To Program Defaults", 4579, 10, 180, 160, 16, WS_TABSTOP
END

// The General, Data Entry, Solution and Results and Fonts pages of the 2D and 3D programs.

DIALOG PREFMISC 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "General"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Show 'Starting a Model' Panel when starting a new model?", 4501, 10, 10, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show Global dialog after loading a file?", 4502, 10, 24, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the starting sound when starting up the program?", 4503, 10, 38, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the error sound when showing an error message?", 4505, 10, 52, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Automatically refresh all open windows for any data change?", 4506, 10, 66, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show the toolbars?", 4507, 10, 80, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show 'Exclude Results' confirmation message?", 4504, 10, 94, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show the Data Entry toolbar Loads buttons?", 4508, 10, 108, 280, 10, WS_TABSTOP
    LTEXT "Automatic backup timing (minutes):", -1, 10, 130, 140, 10
    EDITTEXT 4509, 155, 128, 40, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Region :", -1, 10, 150, 140, 10
    COMBOBOX 4510, 155, 148, 130, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    PUSHBUTTON "Reset Customization Options to Their Original Settings", 4511, 10, 186, 280, 16, WS_TABSTOP
END

DIALOG PREFSPREAD 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Data Entry"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Row height for Data Spreadsheets:", -1, 10, 12, 150, 10
    EDITTEXT 4520, 165, 10, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4521, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 10, 10, 12
    LTEXT "Decimal Places for Data Entry Fields:", -1, 10, 30, 150, 10
    EDITTEXT 4522, 165, 28, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for JOINT Labels:", -1, 10, 52, 180, 10
    EDITTEXT 4530, 195, 50, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for MEMBER Labels:", -1, 10, 68, 180, 10
    EDITTEXT 4531, 195, 66, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for PLATE Labels:", -1, 10, 84, 180, 10
    EDITTEXT 4532, 195, 82, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for WALL PANEL Labels:", -1, 10, 100, 180, 10
    EDITTEXT 4533, 195, 98, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for SOLID Labels:", 4529, 10, 116, 180, 10
    EDITTEXT 4534, 195, 114, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    AUTOCHECKBOX "Ask if column headers should be included when copying spreadsheet data?", 4525, 10, 136, 285, 10, WS_TABSTOP
    AUTORADIOBUTTON "Don't ask and DO include the headers", 4526, 20, 150, 250, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Don't ask and do NOT include the headers", 4527, 20, 164, 250, 10
END

DIALOG PREFSOLVE 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Solution and Results"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Lock isolated ROTATIONAL instabilities without notification?", 4540, 10, 10, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Allow KL/r>200 , l/r>300 for LRFD,CAN steel design?", 4541, 10, 24, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Don't require P-Delta analysis for AISC,CSA, ACI, etc.?", 4542, 10, 38, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Always warn before clearing results?", 4544, 10, 52, 280, 10, WS_TABSTOP
    LTEXT "Row height for Results Browsers:", -1, 10, 68, 150, 10
    EDITTEXT 4545, 165, 66, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4546, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 66, 10, 12
    LTEXT "Decimal Places:", -1, 10, 84, 150, 10
    EDITTEXT 4547, 165, 82, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "For rotations with an absolute value LESS THAN", -1, 10, 100, 170, 10
    EDITTEXT 4548, 185, 98, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "radians, display '0'.", -1, 240, 100, 58, 10
    AUTORADIOBUTTON "Batch results displayed by COMBINATION", 4549, 10, 114, 280, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Batch results displayed by ITEM", 4550, 10, 126, 280, 10
    AUTORADIOBUTTON "Always save results when saving input data", 4552, 10, 142, 280, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Ask before saving results with input data", 4553, 10, 154, 280, 10
    AUTORADIOBUTTON "Never save results when saving input data", 4554, 10, 166, 280, 10
END

DIALOG PREFFONT 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Fonts"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Select Spreadsheet Font", 4560, 10, 8, 120, 14, WS_TABSTOP
    LTEXT "", 4570, 140, 10, 150, 10
    PUSHBUTTON "Select Browser Font", 4561, 10, 26, 120, 14, WS_TABSTOP
    LTEXT "", 4571, 140, 28, 150, 10
    PUSHBUTTON "Select Joint Label Font", 4562, 10, 44, 120, 14, WS_TABSTOP
    LTEXT "", 4572, 140, 46, 150, 10
    PUSHBUTTON "Select Member Label Font", 4563, 10, 62, 120, 14, WS_TABSTOP
    LTEXT "", 4573, 140, 64, 150, 10
    PUSHBUTTON "Select Plate Label Font", 4564, 10, 80, 120, 14, WS_TABSTOP
    LTEXT "", 4574, 140, 82, 150, 10
    PUSHBUTTON "Select Solid Label Font", 4565, 10, 98, 120, 14, WS_TABSTOP
    LTEXT "", 4575, 140, 100, 150, 10
    PUSHBUTTON "Select Load / Force Font", 4566, 10, 116, 120, 14, WS_TABSTOP
    LTEXT "", 4576, 140, 118, 150, 10
    PUSHBUTTON "Select Graphic Info Font", 4567, 10, 134, 120, 14, WS_TABSTOP
    LTEXT "", 4577, 140, 136, 150, 10
    PUSHBUTTON "Select Printed Report Font", 4568, 10, 152, 120, 14, WS_TABSTOP
    LTEXT "", 4578, 140, 154, 150, 10
    PUSHBUTTON "Reset All Fonts To Program Defaults", 4579, 10, 186, 160, 16, WS_TABSTOP
END

DIALOG PREFFONT2D 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Fonts"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Select Spreadsheet Font", 4560, 10, 8, 120, 14, WS_TABSTOP
    LTEXT "", 4570, 140, 10, 150, 10
    PUSHBUTTON "Select Browser Font", 4561, 10, 26, 120, 14, WS_TABSTOP
    LTEXT "", 4571, 140, 28, 150, 10
    PUSHBUTTON "Select Joint Label Font", 4562, 10, 44, 120, 14, WS_TABSTOP
    LTEXT "", 4572, 140, 46, 150, 10
    PUSHBUTTON "Select Member Label Font", 4563, 10, 62, 120, 14, WS_TABSTOP
    LTEXT "", 4573, 140, 64, 150, 10
    PUSHBUTTON "Select Plate Label Font", 4564, 10, 80, 120, 14, WS_TABSTOP
    LTEXT "", 4574, 140, 82, 150, 10
    PUSHBUTTON "Select Load / Force Font", 4566, 10, 98, 120, 14, WS_TABSTOP
    LTEXT "", 4576, 140, 100, 150, 10
    PUSHBUTTON "Select Graphic Info Font", 4567, 10, 116, 120, 14, WS_TABSTOP
    LTEXT "", 4577, 140, 118, 150, 10
    PUSHBUTTON "Select Printed Report Font", 4568, 10, 134, 120, 14, WS_TABSTOP
    LTEXT "", 4578, 140, 136, 150, 10
    PUSHBUTTON "Reset All Fonts To Program Defaults", 4579, 10, 186, 160, 16, WS_TABSTOP
END

// The same pages of the floor program.

DIALOG KZ_PREFMISC 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "General"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Show 'Starting a Model' Panel when starting a new model?", 4501, 10, 10, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show Global dialog after loading a file?", 4502, 10, 24, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the starting sound when starting up the program?", 4503, 10, 38, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Play the error sound when showing an error message?", 4505, 10, 52, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Automatically refresh all open windows for any data change?", 4506, 10, 66, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Show the toolbars?", 4507, 10, 80, 280, 10, WS_TABSTOP
    LTEXT "Automatic backup timing (minutes):", -1, 10, 102, 140, 10
    EDITTEXT 4509, 155, 100, 40, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Region :", -1, 10, 122, 140, 10
    COMBOBOX 4510, 155, 120, 130, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    PUSHBUTTON "Reset Customization Options to Their Original Settings", 4511, 10, 186, 280, 16, WS_TABSTOP
END

DIALOG KZ_PREFSPREAD 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Data Entry"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Row height for Data Spreadsheets:", -1, 10, 12, 150, 10
    EDITTEXT 4520, 165, 10, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4521, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 10, 10, 12
    LTEXT "Decimal Places for Data Entry Fields:", -1, 10, 30, 150, 10
    EDITTEXT 4522, 165, 28, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for POINT Labels:", -1, 10, 52, 180, 10
    EDITTEXT 4530, 195, 50, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for COLUMN Stack Labels:", -1, 10, 68, 180, 10
    EDITTEXT 4531, 195, 66, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for BEAM Labels:", -1, 10, 84, 180, 10
    EDITTEXT 4532, 195, 82, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for PURLIN Labels:", -1, 10, 100, 180, 10
    EDITTEXT 4533, 195, 98, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Default Prefix for WALL PANEL Labels:", -1, 10, 116, 180, 10
    EDITTEXT 4534, 195, 114, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    AUTOCHECKBOX "Ask if column headers should be included when copying spreadsheet data?", 4525, 10, 136, 285, 10, WS_TABSTOP
    AUTORADIOBUTTON "Don't ask and DO include the headers", 4526, 20, 150, 250, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Don't ask and do NOT include the headers", 4527, 20, 164, 250, 10
END

DIALOG KZ_PREFSOLVE 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Solution and Results"
FONT 8, "MS Sans Serif"
BEGIN
    AUTOCHECKBOX "Allow KL/r>200 , l/r>300 for LRFD,CAN steel design?", 4541, 10, 10, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Don't require P-Delta analysis for AISC,CSA, ACI, etc.?", 4542, 10, 24, 280, 10, WS_TABSTOP
    AUTOCHECKBOX "Always warn before clearing results?", 4544, 10, 38, 280, 10, WS_TABSTOP
    LTEXT "Row height for Results Browsers:", -1, 10, 54, 150, 10
    EDITTEXT 4545, 165, 52, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    CONTROL "", 4546, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 201, 52, 10, 12
    LTEXT "Decimal Places:", -1, 10, 70, 150, 10
    EDITTEXT 4547, 165, 68, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Decimal Places for Reactions Plotted on Members:", -1, 10, 86, 180, 10
    COMBOBOX 4551, 195, 84, 40, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    AUTORADIOBUTTON "Always save results when saving input data", 4552, 10, 102, 280, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Ask before saving results with input data", 4553, 10, 114, 280, 10
    AUTORADIOBUTTON "Never save results when saving input data", 4554, 10, 126, 280, 10
END

DIALOG KZ_PREFFONT 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Fonts"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Select Spreadsheet Font", 4560, 10, 8, 120, 14, WS_TABSTOP
    LTEXT "", 4570, 140, 10, 150, 10
    PUSHBUTTON "Select Browser Font", 4561, 10, 26, 120, 14, WS_TABSTOP
    LTEXT "", 4571, 140, 28, 150, 10
    PUSHBUTTON "Select Point Label Font", 4562, 10, 44, 120, 14, WS_TABSTOP
    LTEXT "", 4572, 140, 46, 150, 10
    PUSHBUTTON "Select Member Label Font", 4563, 10, 62, 120, 14, WS_TABSTOP
    LTEXT "", 4573, 140, 64, 150, 10
    PUSHBUTTON "Select Load / Force Font", 4566, 10, 80, 120, 14, WS_TABSTOP
    LTEXT "", 4576, 140, 82, 150, 10
    PUSHBUTTON "Select Graphic Info Font", 4567, 10, 98, 120, 14, WS_TABSTOP
    LTEXT "", 4577, 140, 100, 150, 10
    PUSHBUTTON "Select Printed Report Font", 4568, 10, 116, 120, 14, WS_TABSTOP
    LTEXT "", 4578, 140, 118, 150, 10
    PUSHBUTTON "Reset All Fonts To Program Defaults", 4579, 10, 186, 160, 16, WS_TABSTOP
END

// The printing and file location pages of every program.

DIALOG PREFPRINT 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "Printing"
FONT 8, "MS Sans Serif"
BEGIN
    GROUPBOX "Graphics", -1, 6, 4, 140, 100
    AUTORADIOBUTTON "Portrait", 4580, 14, 16, 120, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Landscape", 4581, 14, 28, 120, 10
    AUTOCHECKBOX "Show Date and Time?", 4582, 14, 42, 120, 10, WS_GROUP | WS_TABSTOP
    LTEXT "Initial Sketch #:", -1, 14, 60, 70, 10
    EDITTEXT 4583, 88, 58, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Initial Sketch Prefix:", -1, 14, 78, 70, 10
    EDITTEXT 4584, 88, 76, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    GROUPBOX "Margins (Inches)", -1, 6, 108, 140, 96
    LTEXT "Left:", -1, 14, 122, 50, 10
    EDITTEXT 4585, 70, 120, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Top:", -1, 14, 140, 50, 10
    EDITTEXT 4586, 70, 138, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Right:", -1, 14, 158, 50, 10
    EDITTEXT 4587, 70, 156, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    LTEXT "Bottom:", -1, 14, 176, 50, 10
    EDITTEXT 4588, 70, 174, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP
    GROUPBOX "Reports", -1, 152, 4, 142, 200
    AUTOCHECKBOX "Use Color?", 4589, 160, 16, 120, 10, WS_TABSTOP
    AUTOCHECKBOX "Use Line Shading?", 4590, 160, 30, 120, 10, WS_TABSTOP
    AUTOCHECKBOX "Show Date and Time?", 4591, 160, 44, 120, 10, WS_TABSTOP
    LTEXT "Report Header:", -1, 160, 62, 120, 10
    AUTORADIOBUTTON "3 Lines", 4592, 168, 74, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "1 Line", 4593, 168, 86, 100, 10
    AUTORADIOBUTTON "No Header", 4594, 168, 98, 100, 10
    LTEXT "Report Orientation:", -1, 160, 116, 120, 10
    AUTORADIOBUTTON "Portrait", 4595, 168, 128, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Landscape", 4596, 168, 140, 100, 10
END

DIALOG PREFPATH 0 0 300 210
STYLE DS_CONTROL | DS_3DLOOK | WS_CHILD | WS_CAPTION
CAPTION "File Locations"
FONT 8, "MS Sans Serif"
BEGIN
    LISTBOX 4600, 6, 8, 288, 170, WS_VSCROLL | WS_BORDER | WS_TABSTOP
    PUSHBUTTON "Browse", 4601, 244, 186, 50, 14, WS_TABSTOP
END
