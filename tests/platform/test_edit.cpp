// The edit control: typing and selection keys, EM_* messages, notifications, focus, the
// clipboard, the text limit, multi-line text and the mouse.
#include "test_window_support.h"

#include <string>

namespace {

class Edit : public WindowTest {
protected:
    HWND frame = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        frame = top_level("Frame");
    }

    HWND make_edit(DWORD style = ES_AUTOHSCROLL, const char* text = "", int id = 10, RECT at = {10, 10, 210, 34})
    {
        HWND edit = CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, at.left,
                                   at.top, at.right - at.left, at.bottom - at.top, frame,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(edit, nullptr);
        return edit;
    }

    static std::string text_of(HWND edit)
    {
        char buffer[512];
        GetWindowText(edit, buffer, sizeof buffer);
        return buffer;
    }

    static std::pair<int, int> selection(HWND edit)
    {
        DWORD start = 99, end = 99;
        LRESULT packed = SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(LOWORD(packed), start);
        EXPECT_EQ(HIWORD(packed), end);
        return {static_cast<int>(start), static_cast<int>(end)};
    }

    // The notification codes the frame heard from control id, in order.
    std::vector<int> notifications(int id)
    {
        std::vector<int> codes;
        for (const logged_message& m : received(frame, WM_COMMAND))
            if (LOWORD(m.wparam) == id)
                codes.push_back(HIWORD(m.wparam));
        return codes;
    }
};

// A step of keyboard input: text to type, or a key with modifiers.
struct key_step {
    const char* text;
    int key;
    unsigned modifiers;
};

key_step type(const char* text)
{
    return {text, 0, 0};
}

key_step press(int key, unsigned modifiers = 0)
{
    return {nullptr, key, modifiers};
}

struct typing_case {
    const char* name;
    const char* initial;
    std::vector<key_step> steps;
    const char* text;
    int sel_start;
    int sel_end;
};

TEST_F(Edit, KeyboardEditingGivesTheTextAndSelection)
{
    const typing_case cases[] = {
        {"typing appends", "", {type("abc")}, "abc", 3, 3},
        {"Left at 0 leaves the caret", "abc", {press(VK_HOME), press(VK_LEFT)}, "abc", 0, 0},
        {"Right at the end leaves it", "abc", {press(VK_END), press(VK_RIGHT)}, "abc", 3, 3},
        {"Backspace", "abc", {press(VK_END), press(VK_BACK)}, "ab", 2, 2},
        {"Backspace at 0 does nothing", "abc", {press(VK_BACK)}, "abc", 0, 0},
        {"Delete", "abc", {press(VK_HOME), press(VK_DELETE)}, "bc", 0, 0},
        {"Shift+Right extends", "abcd", {press(VK_RIGHT), press(VK_RIGHT, PLAT_SHIFT), press(VK_RIGHT, PLAT_SHIFT)},
         "abcd", 1, 3},
        {"typing replaces the selection", "abcd",
         {press(VK_RIGHT), press(VK_RIGHT, PLAT_SHIFT), press(VK_RIGHT, PLAT_SHIFT), type("X")}, "aXd", 2, 2},
        {"Left collapses a selection to its start", "abcd",
         {press(VK_END), press(VK_LEFT, PLAT_SHIFT), press(VK_LEFT, PLAT_SHIFT), press(VK_LEFT)}, "abcd", 2, 2},
        {"Shift+Home selects to the start", "abcd", {press(VK_END), press(VK_HOME, PLAT_SHIFT)}, "abcd", 0, 4},
        {"Ctrl+Left moves by words", "one two three", {press(VK_END), press(VK_LEFT, PLAT_CONTROL)}, "one two three",
         8, 8},
        {"Ctrl+Right moves to the next word", "one two three", {press(VK_RIGHT, PLAT_CONTROL)}, "one two three", 4, 4},
        {"Delete removes the selection", "abcd", {press(VK_END), press(VK_LEFT, PLAT_SHIFT), press(VK_DELETE)}, "abc",
         3, 3},
        {"typed symbols", "", {type("2.5e-3 (kN/m)")}, "2.5e-3 (kN/m)", 13, 13},
    };
    for (const typing_case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = make_edit(ES_AUTOHSCROLL, c.initial);
        SetFocus(edit);
        for (const key_step& step : c.steps) {
            if (step.text)
                plat_type_text(step.text);
            else
                plat_press_key(step.key, step.modifiers);
        }
        plat_run_pending();
        EXPECT_EQ(text_of(edit), c.text);
        EXPECT_EQ(selection(edit), std::make_pair(c.sel_start, c.sel_end));
        DestroyWindow(edit);
    }
}

TEST_F(Edit, SelectAllThenTypingReplacesEverything)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "12.000");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(selection(edit), std::make_pair(0, 6));
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(0, 6));
    plat_type_text("7.5");
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "7.5");
    // A start of -1 removes the selection and keeps the caret.
    SendMessage(edit, EM_SETSEL, 1, 3);
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(selection(edit), std::make_pair(3, 3));
    // A selection set backwards puts the caret at its start: Shift+Right shrinks it.
    SendMessage(edit, EM_SETSEL, 3, 0);
    plat_press_key(VK_RIGHT, PLAT_SHIFT);
    plat_run_pending();
    EXPECT_EQ(selection(edit), std::make_pair(1, 3));
    // Out-of-range positions clamp to the text.
    SendMessage(edit, EM_SETSEL, 2, 99);
    EXPECT_EQ(selection(edit), std::make_pair(2, 3));
}

TEST_F(Edit, NotificationsAndCommitOnFocusLoss)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "", 10);
    HWND next = make_edit(ES_AUTOHSCROLL, "", 11, RECT{10, 40, 210, 64});
    message_log().clear();
    SetFocus(edit);
    plat_type_text("ab");
    plat_run_pending();
    EXPECT_EQ(notifications(10), (std::vector<int>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    // The edit's EN_KILLFOCUS reaches the parent before the next control gains the focus.
    message_log().clear();
    SetFocus(next);
    std::vector<std::pair<HWND, UINT>> order;
    for (const logged_message& m : message_log())
        if (m.message == WM_COMMAND && HIWORD(m.wparam) == EN_KILLFOCUS)
            order.push_back({reinterpret_cast<HWND>(m.lparam), EN_KILLFOCUS});
        else if (m.message == WM_COMMAND && HIWORD(m.wparam) == EN_SETFOCUS)
            order.push_back({reinterpret_cast<HWND>(m.lparam), EN_SETFOCUS});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], std::make_pair(edit, static_cast<UINT>(EN_KILLFOCUS)));
    EXPECT_EQ(order[1], std::make_pair(next, static_cast<UINT>(EN_SETFOCUS)));
    // SetWindowText notifies a change too, but leaves the modified flag clear.
    message_log().clear();
    SetWindowText(edit, "3.25");
    EXPECT_EQ(notifications(10), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
    EXPECT_EQ(selection(edit), std::make_pair(0, 0));
}

TEST_F(Edit, CaretShowsAtTheSelectionEndWhileFocused)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "abc");
    HWND owner = nullptr;
    EXPECT_FALSE(plat_caret_shown(&owner) && owner == edit);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 2);
    EXPECT_TRUE(plat_caret_shown(&owner));
    EXPECT_EQ(owner, edit);
    POINT caret;
    GetCaretPos(&caret);
    LRESULT at = SendMessage(edit, EM_POSFROMCHAR, 2, 0);
    EXPECT_EQ(caret.x, static_cast<short>(LOWORD(at)));
    EXPECT_EQ(caret.y, static_cast<short>(HIWORD(at)));
    EXPECT_GT(caret.x, static_cast<short>(LOWORD(SendMessage(edit, EM_POSFROMCHAR, 0, 0))));
    SetFocus(frame);
    EXPECT_FALSE(plat_caret_shown(&owner) && owner == edit);
}

TEST_F(Edit, TextLimitRefusesExtraCharacters)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "", 10);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 32767);
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
    SetFocus(edit);
    message_log().clear();
    plat_type_text("abcde");
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "abc");
    std::vector<int> codes = notifications(10);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 3);
    // Replacing a selection within the limit still works; the program's own text is not limited.
    SendMessage(edit, EM_SETSEL, 0, 1);
    plat_type_text("x");
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "xbc");
    SetWindowText(edit, "longer text");
    EXPECT_EQ(text_of(edit), "longer text");
}

TEST_F(Edit, CopyAndPasteThroughTheClipboard)
{
    HWND source = make_edit(ES_AUTOHSCROLL, "hello world", 10);
    HWND target = make_edit(ES_AUTOHSCROLL, "[]", 11, RECT{10, 40, 210, 64});
    SendMessage(source, EM_SETSEL, 0, 5);
    SendMessage(source, WM_COPY, 0, 0);
    SendMessage(target, EM_SETSEL, 1, 1);
    SendMessage(target, WM_PASTE, 0, 0);
    EXPECT_EQ(text_of(target), "[hello]");
    EXPECT_EQ(selection(target), std::make_pair(6, 6));
    // Ctrl+X and Ctrl+V typed at the keyboard.
    SetFocus(source);
    SendMessage(source, EM_SETSEL, 5, 11);
    plat_press_key('X', PLAT_CONTROL);
    plat_run_pending();
    EXPECT_EQ(text_of(source), "hello");
    // Ctrl+V arrives as WM_PASTE, which a subclass of the edit sees.
    static WNDPROC original;
    static int pastes;
    pastes = 0;
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        target, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_PASTE)
                ++pastes;
            return CallWindowProc(original, w, m, wp, lp);
        })));
    SetFocus(target);
    SendMessage(target, EM_SETSEL, 0, -1);
    plat_press_key('V', PLAT_CONTROL);
    plat_run_pending();
    EXPECT_EQ(text_of(target), " world");
    EXPECT_EQ(pastes, 1);
    // A single-line edit pastes only the first line.
    HWND multi = make_edit(ES_MULTILINE | ES_AUTOVSCROLL, "first\r\nsecond", 12, RECT{10, 70, 210, 130});
    SendMessage(multi, EM_SETSEL, 0, -1);
    SendMessage(multi, WM_COPY, 0, 0);
    SetWindowText(target, "");
    SendMessage(target, WM_PASTE, 0, 0);
    EXPECT_EQ(text_of(target), "first");
}

TEST_F(Edit, UndoRevertsTheLastTypedRun)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "1.5");
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    plat_type_text("2.75");
    plat_run_pending();
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    plat_press_key('Z', PLAT_CONTROL);
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "1.5");
    SendMessage(edit, EM_UNDO, 0, 0);  // one level: undoing again redoes
    EXPECT_EQ(text_of(edit), "2.75");
}

TEST_F(Edit, StylesFilterWhatIsTyped)
{
    struct style_case {
        DWORD style;
        const char* typed;
        const char* text;
    } cases[] = {
        {ES_NUMBER, "12a.3", "123"},
        {ES_UPPERCASE, "Pile", "PILE"},
        {ES_LOWERCASE, "Pile", "pile"},
        {ES_READONLY, "abc", "ro"},
        {ES_PASSWORD, "pw", "rpw"},
    };
    for (const style_case& c : cases) {
        SCOPED_TRACE(c.typed);
        HWND edit = make_edit(ES_AUTOHSCROLL | c.style, c.style == ES_READONLY || c.style == ES_PASSWORD ? "r" : "");
        if (c.style == ES_READONLY)
            SetWindowText(edit, "ro");
        SetFocus(edit);
        SendMessage(edit, EM_SETSEL, 99, 99);
        plat_type_text(c.typed);
        plat_run_pending();
        EXPECT_EQ(text_of(edit), c.text);
        DestroyWindow(edit);
    }
    // A password edit shows stars and will not copy.
    HWND secret = make_edit(ES_AUTOHSCROLL | ES_PASSWORD, "key");
    EXPECT_EQ(SendMessage(secret, EM_GETPASSWORDCHAR, 0, 0), '*');
    HWND plain = make_edit(ES_AUTOHSCROLL, "old", 11, RECT{10, 40, 210, 64});
    SendMessage(plain, EM_SETSEL, 0, -1);
    SendMessage(plain, WM_COPY, 0, 0);
    SendMessage(secret, EM_SETSEL, 0, -1);
    SendMessage(secret, WM_COPY, 0, 0);
    SendMessage(plain, WM_PASTE, 0, 0);
    EXPECT_EQ(text_of(plain), "old");
    // EM_SETREADONLY switches the style both ways.
    SendMessage(plain, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLong(plain, GWL_STYLE) & ES_READONLY);
    SendMessage(plain, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(GetWindowLong(plain, GWL_STYLE) & ES_READONLY);
}

TEST_F(Edit, NarrowSingleLineWithoutAutoScrollRefusesOverflow)
{
    HWND edit = make_edit(0, "", 10, RECT{10, 10, 40, 34});
    SetFocus(edit);
    message_log().clear();
    plat_type_text("wwwwwwwwwwww");
    plat_run_pending();
    std::string text = text_of(edit);
    EXPECT_LT(text.size(), 12u);
    EXPECT_GT(text.size(), 0u);
    std::vector<int> codes = notifications(10);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), static_cast<long>(12 - text.size()));
}

TEST_F(Edit, MultiLineTextLinesAndKeys)
{
    HWND edit = make_edit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN, "ab\r\ncdef\r\ng", 10,
                          RECT{10, 10, 210, 110});
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 4);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 2, 0), 10);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 3, 0), -1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 5, 0), 4);  // a character index, not a line
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 6, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 10, 0), 2);
    char line[16] = {};
    *reinterpret_cast<WORD*>(line) = sizeof line;
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 4);
    EXPECT_EQ(std::string(line, 4), "cdef");
    // Enter inserts CR LF; Down keeps the column; Right steps over a line end as one.
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 2, 2);
    plat_press_key(VK_RETURN);
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "ab\r\n\r\ncdef\r\ng");
    SendMessage(edit, EM_SETSEL, 7, 7);  // "cd|ef"
    plat_press_key(VK_UP);
    plat_run_pending();
    EXPECT_EQ(selection(edit), std::make_pair(4, 4));  // the empty line
    SendMessage(edit, EM_SETSEL, 2, 2);
    plat_press_key(VK_RIGHT);
    plat_run_pending();
    EXPECT_EQ(selection(edit), std::make_pair(4, 4));
    plat_press_key(VK_BACK);
    plat_run_pending();
    EXPECT_EQ(text_of(edit), "ab\r\ncdef\r\ng");
    // The dialog manager may keep Enter for the default button without ES_WANTRETURN.
    HWND plain = make_edit(ES_MULTILINE, "", 11, RECT{10, 120, 210, 160});
    MSG enter{plain, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(SendMessage(plain, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    EXPECT_TRUE(SendMessage(edit, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    HWND single = make_edit(ES_AUTOHSCROLL, "", 12, RECT{10, 170, 210, 194});
    EXPECT_EQ(SendMessage(single, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(Edit, WordWrapAndVerticalScrolling)
{
    HWND edit = make_edit(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, "", 10, RECT{10, 10, 110, 60});
    SetWindowText(edit, "one two three four five six seven eight nine ten eleven twelve");
    int lines = static_cast<int>(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(lines, 3);
    // Each wrapped line starts at a word.
    for (int i = 1; i < lines; ++i) {
        int start = static_cast<int>(SendMessage(edit, EM_LINEINDEX, i, 0));
        char text[128];
        GetWindowText(edit, text, sizeof text);
        EXPECT_EQ(text[start - 1], ' ') << "line " << i;
    }
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // Moving the caret to the end scrolls it into view; the scroll bar follows.
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 60, 60);
    int first = static_cast<int>(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_GT(first, 0);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), first);
    SendMessage(edit, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), 0);
}

TEST_F(Edit, MouseClickDragAndDoubleClick)
{
    HWND edit = make_edit(ES_AUTOHSCROLL, "alpha beta gamma");
    auto x_of = [&](int index) { return static_cast<short>(LOWORD(SendMessage(edit, EM_POSFROMCHAR, index, 0))); };
    plat_click(edit, x_of(6) + 1, 8);
    plat_run_pending();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(selection(edit), std::make_pair(6, 6));
    plat_advance_clock(1000);
    plat_drag(edit, POINT{x_of(0), 8}, POINT{x_of(5), 8});
    plat_run_pending();
    EXPECT_EQ(selection(edit), std::make_pair(0, 5));
    plat_advance_clock(1000);
    plat_double_click(edit, x_of(12), 8);
    plat_run_pending();
    EXPECT_EQ(selection(edit), std::make_pair(11, 16));
    EXPECT_EQ(SendMessage(edit, EM_CHARFROMPOS, 0, MAKELPARAM(x_of(8), 8)), MAKELONG(8, 0));
}

TEST_F(Edit, ClassNameAndStaleHandles)
{
    HWND edit = make_edit();
    char name[32];
    GetClassName(edit, name, sizeof name);
    EXPECT_STREQ(name, "Edit");
    DestroyWindow(edit);
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLength(edit), 0);
}

}  // namespace
