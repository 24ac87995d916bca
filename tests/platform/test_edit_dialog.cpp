// Edits and combo boxes inside a dialog driven through IsDialogMessage: Tab into an edit
// selects all its text, the losing edit's EN_KILLFOCUS comes first, and Enter and Esc belong
// to a dropped combo rather than to the dialog.
#include "test_window_support.h"

#include "platform/dialog.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// An in-memory template: DLGTEMPLATE, no menu, the default class, a title, then the items,
// each DWORD-aligned with its class given by atom (0x0081 Edit, 0x0085 ComboBox).
class template_builder {
public:
    explicit template_builder(DWORD style)
    {
        DLGTEMPLATE t{};
        t.style = style;
        t.cx = 200;
        t.cy = 100;
        append(&t, sizeof t);
        add_word(0);  // menu
        add_word(0);  // class
        add_word(0);  // title
    }

    void item(WORD atom, WORD id, DWORD style, short x, short y, short cx, short cy)
    {
        while (bytes_.size() % 4)
            bytes_.push_back(0);
        DLGITEMTEMPLATE it{};
        it.style = style | WS_CHILD | WS_VISIBLE;
        it.x = x;
        it.y = y;
        it.cx = cx;
        it.cy = cy;
        it.id = id;
        append(&it, sizeof it);
        add_word(0xFFFF);
        add_word(atom);
        add_word(0);  // title
        add_word(0);  // creation data
        reinterpret_cast<DLGTEMPLATE*>(bytes_.data())->cdit++;
    }

    LPCDLGTEMPLATE get() const { return reinterpret_cast<LPCDLGTEMPLATE>(bytes_.data()); }

private:
    void append(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void add_word(WORD w) { append(&w, sizeof w); }
    std::vector<unsigned char> bytes_;
};

std::vector<std::string> events;

INT_PTR CALLBACK dialog_proc(HWND, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND) {
        int code = HIWORD(wparam), id = LOWORD(wparam);
        if (code == EN_KILLFOCUS)
            events.push_back("kill " + std::to_string(id));
        else if (code == EN_SETFOCUS)
            events.push_back("focus " + std::to_string(id));
        else if (id == IDOK || id == IDCANCEL)
            events.push_back(id == IDOK ? "ok" : "cancel");
        return TRUE;
    }
    return FALSE;
}

void pump(HWND dialog)
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (IsDialogMessage(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

using EditInDialog = WindowTest;

TEST_F(EditInDialog, TabSelectsAllAndDroppedComboKeepsEnterAndEscape)
{
    HWND owner = top_level("Owner");
    template_builder t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME);
    t.item(0x0081, 101, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 5, 5, 80, 12);
    t.item(0x0081, 102, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 5, 20, 80, 12);
    t.item(0x0085, 103, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 5, 35, 80, 60);
    HWND dialog = CreateDialogIndirectParam(nullptr, t.get(), owner, dialog_proc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND first = GetDlgItem(dialog, 101), second = GetDlgItem(dialog, 102), combo = GetDlgItem(dialog, 103);
    SetWindowText(second, "12.5");
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Clay"));
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Sand"));
    SetFocus(first);
    events.clear();
    plat_type_text("ab\t");
    pump(dialog);
    EXPECT_EQ(GetFocus(), second);
    DWORD start = 0, end = 0;
    SendMessage(second, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    EXPECT_EQ(events, (std::vector<std::string>{"kill 101", "focus 102"}));
    plat_type_text("7");
    pump(dialog);
    char text[16];
    GetWindowText(second, text, sizeof text);
    EXPECT_STREQ(text, "7");
    // On to the combo: F4 drops it, Enter closes the list and does not press OK.
    plat_type_text("\t");
    pump(dialog);
    EXPECT_EQ(GetFocus(), combo);
    events.clear();
    plat_press_key(VK_F4);
    plat_press_key(VK_DOWN);
    plat_press_key(VK_RETURN);
    pump(dialog);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(events.empty());
    plat_press_key(VK_F4);
    plat_press_key(VK_ESCAPE);
    pump(dialog);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(events.empty());
    // Closed, Enter and Esc are the dialog's again.
    plat_press_key(VK_RETURN);
    pump(dialog);
    EXPECT_EQ(events, (std::vector<std::string>{"ok"}));
    DestroyWindow(dialog);
}

}  // namespace
