// Customizing a toolbar: saved layouts in the registry (TB_SAVERESTORE) and the modal customize
// dialog (TB_CUSTOMIZE, or a double-click on a CCS_ADJUSTABLE toolbar).
//
// The dialog asks the parent as the platform does: TBN_BEGINADJUST, TBN_QUERYDELETE for each
// button, TBN_QUERYINSERT until a place accepts, TBN_GETBUTTONINFO for index 0, 1, ... until the
// parent answers FALSE (the available buttons), TBN_INITCUSTOMIZE with the dialog, then for each
// change TBN_QUERYINSERT / TBN_QUERYDELETE and TBN_TOOLBARCHANGE, TBN_RESET for "R&eset",
// TBN_CUSTHELP for "&Help", and TBN_ENDADJUST once the dialog is closed. The parent may change
// the toolbar (even press "R&eset") while it answers, so the lists are read again from the
// toolbar after every notification.
#include "platform/internal/toolbar_internal.h"
#include "platform/dialog.h"
#include "platform/edit_controls.h"
#include "platform/registry.h"

#include <cstring>

namespace {

// ---------------------------------------------------------------------------------------------
// Saved layouts: a REG_BINARY value of a version word, a count, and one 32-byte record per
// button (little-endian): bitmap, command, state, style, 2 zero bytes, own width, data, string.
constexpr uint32_t layout_version = 1;
constexpr size_t record_size = 32;

void put32(std::vector<BYTE>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

void put64(std::vector<BYTE>& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

uint64_t get(const BYTE* at, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(at[i]) << (8 * i);
    return value;
}

std::vector<BYTE> encode_layout(const toolbar_record& bar)
{
    std::vector<BYTE> out;
    put32(out, layout_version);
    put32(out, static_cast<uint32_t>(bar.buttons.size()));
    for (const toolbar_button& button : bar.buttons) {
        put32(out, static_cast<uint32_t>(button.bitmap));
        put32(out, static_cast<uint32_t>(button.command));
        out.push_back(button.state & ~TBSTATE_PRESSED);
        out.push_back(button.style);
        out.push_back(0);
        out.push_back(0);
        put32(out, static_cast<uint32_t>(button.cx));
        put64(out, static_cast<uint64_t>(button.data));
        put64(out, static_cast<uint64_t>(button.string));
    }
    return out;
}

// False, with nothing changed, when the value is not a layout of ours.
bool decode_layout(const std::vector<BYTE>& data, std::vector<std::pair<TBBUTTON, int>>* buttons)
{
    if (data.size() < 8 || get(data.data(), 4) != layout_version)
        return false;
    uint64_t count = get(data.data() + 4, 4);
    if (data.size() != 8 + count * record_size)
        return false;
    for (uint64_t i = 0; i < count; ++i) {
        const BYTE* at = data.data() + 8 + i * record_size;
        TBBUTTON button = {};
        button.iBitmap = static_cast<int>(static_cast<int32_t>(get(at, 4)));
        button.idCommand = static_cast<int>(static_cast<int32_t>(get(at + 4, 4)));
        button.fsState = at[8];
        button.fsStyle = at[9];
        int cx = static_cast<int>(static_cast<int32_t>(get(at + 12, 4)));
        button.dwData = static_cast<DWORD_PTR>(get(at + 16, 8));
        button.iString = static_cast<INT_PTR>(get(at + 24, 8));
        buttons->emplace_back(button, cx);
    }
    return true;
}

LRESULT save_layout(const toolbar_record& bar, const TBSAVEPARAMS& params)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(params.hkr, params.pszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return FALSE;
    std::vector<BYTE> data = encode_layout(bar);
    LSTATUS status = RegSetValueEx(key, params.pszValueName, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

LRESULT restore_layout(HWND toolbar, toolbar_record& bar, const TBSAVEPARAMS& params)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(params.hkr, params.pszSubKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0, size = 0;
    std::vector<BYTE> data;
    LSTATUS status = RegQueryValueEx(key, params.pszValueName, nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS && type == REG_BINARY) {
        data.resize(size);
        status = RegQueryValueEx(key, params.pszValueName, nullptr, &type, data.data(), &size);
        data.resize(size);
    }
    RegCloseKey(key);
    std::vector<std::pair<TBBUTTON, int>> saved;
    if (status != ERROR_SUCCESS || type != REG_BINARY || !decode_layout(data, &saved))
        return FALSE;
    bar.buttons.clear();
    bar.pressed = -1;
    bar.hot = -1;
    for (const auto& [source, cx] : saved) {
        toolbar_button button = toolbar_button_from(bar, source);
        button.cx = cx;
        bar.buttons.push_back(button);
    }
    toolbar_relayout(toolbar, bar);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// The customize dialog.

enum : int {
    id_available = 201,
    id_current = 203,
    id_reset = 205,
    id_move_up = 206,
    id_move_down = 207,
    id_add = 208,
    id_remove = 209,
};

constexpr LPARAM separator_entry = -1;
constexpr LPARAM end_entry = -2;

struct available_button {
    TBBUTTON button;
    std::string name;
};

struct customize_session {
    HWND toolbar = nullptr;
    HWND dialog = nullptr;
    std::vector<available_button> available;
    std::vector<toolbar_button> original;  // what Reset goes back to
};

// An in-memory template in the platform's layout: UTF-16 texts, items on DWORD boundaries.
class template_writer {
public:
    std::vector<BYTE> bytes;

    void word(WORD value) { append(&value, sizeof value); }
    void dword(DWORD value) { append(&value, sizeof value); }
    void text(const char* value)
    {
        for (const char* c = value; *c; ++c)
            word(static_cast<BYTE>(*c));
        word(0);
    }
    void align()
    {
        while (bytes.size() % 4)
            bytes.push_back(0);
    }
    void append(const void* data, size_t size)
    {
        const BYTE* from = static_cast<const BYTE*>(data);
        bytes.insert(bytes.end(), from, from + size);
    }
};

struct item_spec {
    WORD atom;  // 0x0080 Button, 0x0082 Static, 0x0083 ListBox
    const char* text;
    int id;
    DWORD style;
    short x, y, cx, cy;
};

std::vector<BYTE> dialog_template()
{
    static const item_spec items[] = {
        {0x0082, "A&vailable toolbar buttons:", -1, SS_LEFT, 4, 5, 110, 9},
        {0x0083, "", id_available, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 4, 16, 110, 104},
        {0x0080, "&Add ->", id_add, BS_PUSHBUTTON | WS_TABSTOP, 120, 42, 56, 14},
        {0x0080, "<- &Remove", id_remove, BS_PUSHBUTTON | WS_TABSTOP, 120, 60, 56, 14},
        {0x0082, "Tool&bar buttons:", -1, SS_LEFT, 182, 5, 110, 9},
        {0x0083, "", id_current, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 182, 16, 110, 104},
        {0x0080, "&Close", IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, 298, 16, 52, 14},
        {0x0080, "R&eset", id_reset, BS_PUSHBUTTON | WS_TABSTOP, 298, 34, 52, 14},
        {0x0080, "&Help", IDHELP, BS_PUSHBUTTON | WS_TABSTOP, 298, 52, 52, 14},
        {0x0080, "Move &Up", id_move_up, BS_PUSHBUTTON | WS_TABSTOP, 298, 88, 52, 14},
        {0x0080, "Move &Down", id_move_down, BS_PUSHBUTTON | WS_TABSTOP, 298, 106, 52, 14},
    };
    template_writer out;
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    header.dwExtendedStyle = WS_EX_CONTEXTHELP;
    header.cdit = sizeof items / sizeof items[0];
    header.cx = 356;
    header.cy = 126;
    out.append(&header, sizeof header);
    out.word(0);  // no menu
    out.word(0);  // the dialog class
    out.text("Customize Toolbar");
    out.word(8);
    out.text("MS Shell Dlg");
    for (const item_spec& spec : items) {
        out.align();
        DLGITEMTEMPLATE item = {};
        item.style = spec.style | WS_CHILD | WS_VISIBLE;
        item.x = spec.x;
        item.y = spec.y;
        item.cx = spec.cx;
        item.cy = spec.cy;
        item.id = static_cast<WORD>(spec.id);
        out.append(&item, sizeof item);
        out.word(0xFFFF);
        out.word(spec.atom);
        out.text(spec.text);
        out.word(0);  // no creation data
    }
    return out.bytes;
}

customize_session* session_of(HWND dialog)
{
    return reinterpret_cast<customize_session*>(GetWindowLongPtr(dialog, DWLP_USER));
}

LRESULT notify_button(HWND toolbar, UINT code, int index, const TBBUTTON& button)
{
    toolbar_record* bar = toolbar_of(toolbar);
    if (!bar)
        return FALSE;
    NMTOOLBAR info = {};
    info.iItem = index;
    info.tbButton = button;
    return toolbar_notify(toolbar, *bar, code, &info.hdr);
}

LRESULT notify_plain(HWND toolbar, UINT code)
{
    toolbar_record* bar = toolbar_of(toolbar);
    if (!bar)
        return 0;
    NMHDR header = {};
    return toolbar_notify(toolbar, *bar, code, &header);
}

LRESULT notify_dialog(HWND toolbar, UINT code, HWND dialog)
{
    toolbar_record* bar = toolbar_of(toolbar);
    if (!bar)
        return 0;
    NMTBCUSTOMIZEDLG info = {};
    info.hDlg = dialog;
    return toolbar_notify(toolbar, *bar, code, &info.hdr);
}

// The available buttons, by asking until the parent answers FALSE.
void collect_available(customize_session& session)
{
    for (int index = 0; index < 4096; ++index) {
        toolbar_record* bar = toolbar_of(session.toolbar);
        if (!bar)
            return;
        char name[256] = {};
        NMTOOLBAR info = {};
        info.iItem = index;
        info.pszText = name;
        info.cchText = sizeof name;
        if (!toolbar_notify(session.toolbar, *bar, TBN_GETBUTTONINFO, &info.hdr))
            return;
        name[sizeof name - 1] = '\0';
        session.available.push_back({info.tbButton, info.pszText && info.pszText != name ? info.pszText : name});
    }
}

std::string name_of(const customize_session& session, const toolbar_button& button)
{
    if (button.style & BTNS_SEP)
        return "Separator";
    for (const available_button& entry : session.available)
        if (entry.button.idCommand == button.command && !entry.name.empty())
            return entry.name;
    return button.text.empty() ? "Button " + std::to_string(button.command) : button.text;
}

bool on_toolbar(const toolbar_record& bar, int command)
{
    for (const toolbar_button& button : bar.buttons)
        if (button.command == command && !(button.style & BTNS_SEP))
            return true;
    return false;
}

void add_entry(HWND list, const std::string& text, LPARAM data)
{
    LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), data);
}

void keep_selection(HWND list, LRESULT selection)
{
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    if (count <= 0)
        return;
    if (selection < 0)
        selection = 0;
    if (selection >= count)
        selection = count - 1;
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

// Both lists as the toolbar stands now; the selections stay where they were.
void fill_lists(customize_session& session)
{
    HWND available = GetDlgItem(session.dialog, id_available);
    HWND current = GetDlgItem(session.dialog, id_current);
    toolbar_record* bar = toolbar_of(session.toolbar);
    if (!bar || !available || !current)
        return;
    LRESULT available_at = SendMessage(available, LB_GETCURSEL, 0, 0);
    LRESULT current_at = SendMessage(current, LB_GETCURSEL, 0, 0);
    SendMessage(available, LB_RESETCONTENT, 0, 0);
    SendMessage(current, LB_RESETCONTENT, 0, 0);
    add_entry(available, "Separator", separator_entry);
    for (size_t i = 0; i < session.available.size(); ++i) {
        const available_button& entry = session.available[i];
        if (!(entry.button.fsStyle & BTNS_SEP) && !on_toolbar(*bar, entry.button.idCommand))
            add_entry(available, entry.name, static_cast<LPARAM>(i));
    }
    for (size_t i = 0; i < bar->buttons.size(); ++i)
        add_entry(current, name_of(session, bar->buttons[i]), static_cast<LPARAM>(i));
    add_entry(current, "", end_entry);
    keep_selection(available, available_at);
    keep_selection(current, current_at);
}

LPARAM selected_data(HWND dialog, int list_id, LRESULT* selection)
{
    HWND list = GetDlgItem(dialog, list_id);
    *selection = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (*selection < 0)
        return end_entry;
    return SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(*selection), 0);
}

void changed(customize_session& session)
{
    notify_plain(session.toolbar, TBN_TOOLBARCHANGE);
    if (IsWindow(session.dialog))
        fill_lists(session);
}

// The chosen available button goes in before the chosen toolbar button (at the end for the
// blank last entry).
void add_button(customize_session& session)
{
    LRESULT available_at = 0, current_at = 0;
    LPARAM source = selected_data(session.dialog, id_available, &available_at);
    LPARAM target = selected_data(session.dialog, id_current, &current_at);
    toolbar_record* bar = toolbar_of(session.toolbar);
    if (!bar || available_at < 0)
        return;
    TBBUTTON button = {};
    if (source == separator_entry) {
        button.fsStyle = BTNS_SEP;
    } else if (source >= 0 && static_cast<size_t>(source) < session.available.size()) {
        button = session.available[static_cast<size_t>(source)].button;
    } else {
        return;
    }
    int index = target >= 0 ? static_cast<int>(target) : static_cast<int>(bar->buttons.size());
    if (!notify_button(session.toolbar, TBN_QUERYINSERT, index, button))
        return;
    bar = toolbar_of(session.toolbar);
    if (!bar)
        return;
    toolbar_insert(session.toolbar, *bar, index, button);
    SendDlgItemMessage(session.dialog, id_current, LB_SETCURSEL, static_cast<WPARAM>(index + 1), 0);
    changed(session);
}

void remove_button(customize_session& session)
{
    LRESULT current_at = 0;
    LPARAM target = selected_data(session.dialog, id_current, &current_at);
    toolbar_record* bar = toolbar_of(session.toolbar);
    if (!bar || target < 0 || static_cast<size_t>(target) >= bar->buttons.size())
        return;
    int index = static_cast<int>(target);
    if (!notify_button(session.toolbar, TBN_QUERYDELETE, index, toolbar_button_struct(bar->buttons[static_cast<size_t>(target)])))
        return;
    bar = toolbar_of(session.toolbar);
    if (!bar || !toolbar_delete(session.toolbar, *bar, index))
        return;
    changed(session);
}

void move_button(customize_session& session, int step)
{
    LRESULT current_at = 0;
    LPARAM target = selected_data(session.dialog, id_current, &current_at);
    toolbar_record* bar = toolbar_of(session.toolbar);
    if (!bar || target < 0)
        return;
    size_t from = static_cast<size_t>(target);
    size_t to = step < 0 ? from - 1 : from + 1;
    if (from >= bar->buttons.size() || (step < 0 && from == 0) || to >= bar->buttons.size())
        return;
    std::swap(bar->buttons[from], bar->buttons[to]);
    toolbar_relayout(session.toolbar, *bar);
    SendDlgItemMessage(session.dialog, id_current, LB_SETCURSEL, to, 0);
    changed(session);
}

// The toolbar goes back to how it was when the dialog opened, then the parent may set it up
// its own way (TBN_RESET); TBNRF_ENDCUSTOMIZE in its answer closes the dialog.
void reset(customize_session& session)
{
    toolbar_record* bar = toolbar_of(session.toolbar);
    if (!bar)
        return;
    bar->buttons = session.original;
    bar->pressed = -1;
    toolbar_relayout(session.toolbar, *bar);
    LRESULT answer = notify_dialog(session.toolbar, TBN_RESET, session.dialog);
    if (!IsWindow(session.dialog))
        return;
    if (answer & TBNRF_ENDCUSTOMIZE) {
        EndDialog(session.dialog, IDCANCEL);
        return;
    }
    fill_lists(session);
}

INT_PTR on_init(HWND dialog, customize_session& session)
{
    session.dialog = dialog;
    SetWindowLongPtr(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&session));
    if (toolbar_record* bar = toolbar_of(session.toolbar))
        bar->customize_dialog = dialog;
    LRESULT answer = notify_dialog(session.toolbar, TBN_INITCUSTOMIZE, dialog);
    if (answer & TBNRF_HIDEHELP)
        ShowWindow(GetDlgItem(dialog, IDHELP), SW_HIDE);
    fill_lists(session);
    return TRUE;
}

INT_PTR on_command(HWND dialog, customize_session& session, WORD id, WORD code)
{
    switch (id) {
    case IDCANCEL:
    case IDOK: EndDialog(dialog, id); return TRUE;
    case id_reset: reset(session); return TRUE;
    case IDHELP: notify_plain(session.toolbar, TBN_CUSTHELP); return TRUE;
    case id_add: add_button(session); return TRUE;
    case id_remove: remove_button(session); return TRUE;
    case id_move_up: move_button(session, -1); return TRUE;
    case id_move_down: move_button(session, 1); return TRUE;
    case id_available:
        if (code == LBN_DBLCLK)
            add_button(session);
        return TRUE;
    case id_current:
        if (code == LBN_DBLCLK)
            remove_button(session);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK customize_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG)
        return on_init(dialog, *reinterpret_cast<customize_session*>(lparam));
    customize_session* session = session_of(dialog);
    if (!session)
        return FALSE;
    if (!IsWindow(session->toolbar)) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    if (message == WM_COMMAND)
        return on_command(dialog, *session, LOWORD(wparam), HIWORD(wparam));
    return FALSE;
}

// At least one place must take a button, as the platform asks before opening the dialog.
bool any_insert_allowed(HWND toolbar)
{
    for (int index = 0;; ++index) {
        toolbar_record* bar = toolbar_of(toolbar);
        if (!bar || static_cast<size_t>(index) > bar->buttons.size())
            return false;
        TBBUTTON nothing = {};
        if (notify_button(toolbar, TBN_QUERYINSERT, index, nothing))
            return true;
    }
}

void query_deletes(HWND toolbar)
{
    for (size_t index = 0;; ++index) {
        toolbar_record* bar = toolbar_of(toolbar);
        if (!bar || index >= bar->buttons.size())
            return;
        notify_button(toolbar, TBN_QUERYDELETE, static_cast<int>(index), toolbar_button_struct(bar->buttons[index]));
    }
}

}  // namespace

LRESULT toolbar_save_restore(HWND toolbar, toolbar_record& bar, bool save, const TBSAVEPARAMS* params)
{
    if (!params || !params->pszSubKey)
        return FALSE;
    return save ? save_layout(bar, *params) : restore_layout(toolbar, bar, *params);
}

LRESULT toolbar_customize(HWND toolbar, toolbar_record& bar)
{
    if (bar.customize_dialog)
        return FALSE;
    customize_session session;
    session.toolbar = toolbar;
    session.original = bar.buttons;
    notify_plain(toolbar, TBN_BEGINADJUST);
    query_deletes(toolbar);
    if (any_insert_allowed(toolbar)) {
        collect_available(session);
        std::vector<BYTE> layout = dialog_template();
        HWND owner = cc_top_level(toolbar);
        DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(layout.data()), owner, customize_proc,
                               reinterpret_cast<LPARAM>(&session));
    }
    if (toolbar_record* still = toolbar_of(toolbar))
        still->customize_dialog = nullptr;
    notify_plain(toolbar, TBN_ENDADJUST);
    return TRUE;
}
