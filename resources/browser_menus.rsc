// The popup menus of the foundation program's results browsers: each holds the browser commands
// that fit its tables under one submenu, and the status-bar help of those commands and of the
// two column buttons in a browser's row-number corner (their tool tips).
MENU BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Exclude After", 5025
        MENUITEM "&Unexclude", 5031
        MENUITEM SEPARATOR
        MENUITEM "Batch Results Listed By &Combination", 226
        MENUITEM "Batch Results Listed By &Item", 227
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU MEMBER_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Exclude After", 5025
        MENUITEM "&Unexclude", 5031
        MENUITEM SEPARATOR
        MENUITEM "Batch Results Listed By &Combination", 226
        MENUITEM "Batch Results Listed By &Item", 227
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_PED_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_BROWSER_DESIGNSTRIP_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_PILE_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_RETAINWALL_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FND_SAFETYFACTOR_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

MENU FOOTING_BROWSER_POPUP_MENU
BEGIN
    POPUP "XBrowser Operations"
    BEGIN
        MENUITEM "&Copy\tCtrl-C", 132
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM SEPARATOR
        MENUITEM "&Sort...\tF9", 5004
        MENUITEM "&Find...\tF5", 5024
        MENUITEM SEPARATOR
        MENUITEM "Selec&t All\tCtrl-A", 5009
        MENUITEM "Mark &All Lines", 5021
        MENUITEM "&Unmark All Lines", 5014
        MENUITEM "Select Marked Lines in Current View\tCtrl-S", 5050
        MENUITEM "UNSelect Marked Lines in Current View\tCtrl-U", 5051
        MENUITEM SEPARATOR
        MENUITEM "&Detail Report", 202
        MENUITEM SEPARATOR
        MENUITEM "Reset to Default Column Widths", 5053
        MENUITEM "&Help...\tF1", 5020
    END
END

STRINGTABLE
BEGIN
    132 "Copy the selected block to the clipboard"
    105 "Print the table"
    5004 "Sort the results on the current column"
    5024 "Find an item and scroll to it"
    5009 "Select the whole table"
    5021 "Mark every line"
    5014 "Unmark every marked line"
    5050 "Select the items of the marked lines in the current view"
    5051 "Unselect the items of the marked lines in the current view"
    5025 "Exclude the results after the current item"
    5031 "List every excluded result again"
    226 "List the results by load combination"
    227 "List the results by item"
    202 "Open the detail report of the current item"
    5053 "Reset the column widths of the table to their defaults"
    5020 "Help for this table"
    330 "Previous Column"
    335 "Next Column"
END
