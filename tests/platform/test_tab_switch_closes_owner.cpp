// A two-tab tool dialog switches tabs by closing itself and opening the other dialog while its
// tab control is still telling it TCN_SELCHANGE: the click must come back safely from a tab
// control that no longer exists.
#include "platform/commctrl.h"
#include "test_window_support.h"

namespace {

class TabSwitchClosesOwner : public WindowTest {};

TEST_F(TabSwitchClosesOwner, AClickWhoseChangeDestroysTheOwnerAndTheTabsReturnsSafely)
{
    InitCommonControls();
    HWND owner = top_level();
    HWND tabs = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 24, owner,
                               reinterpret_cast<HMENU>(300), nullptr, nullptr);
    ASSERT_NE(tabs, nullptr);
    const char* names[] = {"Draw Beams", "Modify Properties"};
    for (int i = 0; i < 2; ++i) {
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(names[i]);
        SendMessage(tabs, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    HWND replacement = nullptr;
    react([&](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
        if (window != owner || message != WM_NOTIFY)
            return false;
        if (reinterpret_cast<NMHDR*>(lparam)->code == TCN_SELCHANGE) {
            DestroyWindow(owner);
            replacement = top_level();
        }
        result = 0;
        return true;
    });
    RECT r = {};
    ASSERT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    plat_click(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    plat_run_pending();
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(IsWindow(tabs));
    EXPECT_TRUE(IsWindow(replacement));
}

}  // namespace
