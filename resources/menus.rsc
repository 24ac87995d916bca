// The foundation program's menu bar and its accelerators. Popups whose titles and items are not
// settled yet stay empty so that Results, Tools, Window and Director keep their positions (9, 10,
// 11, 13) that the program addresses by number.
MENU MAIN_GRUNDO_MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New\tCtrl-N", 100
        MENUITEM "&Open...\tCtrl-O", 101
        MENUITEM "&Save\tCtrl-S", 103
        MENUITEM "Save &As...", 104
        MENUITEM "&Print...\tCtrl-P", 105
        MENUITEM "Pa&ge Setup...", 106
        MENUITEM "E&xit", 108
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP ""
    BEGIN
    END
    POPUP "&Results"
    BEGIN
        MENUITEM "&Reactions\tCtrl-Alt-R", 30110
        MENUITEM "Beam &Forces", 30104
        MENUITEM "&Warning Log", 12062
    END
    POPUP "&Tools"
    BEGIN
        MENUITEM "&Detach Grundo", 261
        MENUITEM SEPARATOR
    END
    POPUP "&Window"
    BEGIN
    END
    POPUP ""
    BEGIN
        MENUITEM "&Customize Toolbar...", 139
        MENUITEM "&Help Topics\tCtrl-F1", 140
        MENUITEM "&About Grundo", 142
        MENUITEM "&Check for Update", 145
    END
    POPUP "&Director"
    BEGIN
        MENUITEM "Tellar", 1000
        MENUITEM "Kazmira", 1001
        MENUITEM "Grundo", 1002
        MENUITEM "Jointra", 1003
    END
END

ACCELERATORS MAIN_GRUNDO_MENU
BEGIN
    "N", 100, VIRTKEY, CONTROL
    "O", 101, VIRTKEY, CONTROL
    "S", 103, VIRTKEY, CONTROL
    "P", 105, VIRTKEY, CONTROL
    VK_F1, 140, VIRTKEY, CONTROL
    "R", 30110, VIRTKEY, CONTROL, ALT
END
