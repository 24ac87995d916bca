// The right-button popup menu of the detail windows; the first popup is the one shown. The
// window removes "Copy &Data" before showing it.

MENU DETAIL_POPUP_MENU
BEGIN
    POPUP "Detail Operations"
    BEGIN
        MENUITEM "&Close \tEsc", 4222
        MENUITEM "&Next Item", 391
        MENUITEM "&Previous Item", 392
        MENUITEM "Copy &Image\tCtrl-C", 132
        MENUITEM "Copy &Data", 4225
        MENUITEM "Pri&nt Image...\tCtrl-P", 4224
    END
END
