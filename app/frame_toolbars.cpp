#include "app/frame_toolbars.h"

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/splash.h"
#include "app/toolbar_buttons.h"
#include "app/win_main.h"
#include "platform/commctrl.h"
#include "settings/product_setup.h"

#include <cstring>
#include <vector>

int32_t dropdown_positions[4][dropdown_slot_count] = {};

namespace {

constexpr int32_t bitmap_width = 18;
constexpr int32_t bitmap_height = 17;
constexpr char state_value[] = "ToolbarState";
constexpr char trimmed_state_value[] = "ToolbarStateTmp";

// Between init customize and end adjust.
HWND customize_dialog = nullptr;
RECT adjust_start_rect = {};
bool layout_overflowed = false;

HINSTANCE instance()
{
    return GetModuleHandle(nullptr);
}

int32_t program_slot()
{
    return product_variant >= 0 && product_variant < 4 ? product_variant : 3;
}

int32_t button_index(HWND toolbar, int32_t command)
{
    return (int32_t)SendMessage(toolbar, TB_COMMANDTOINDEX, (WPARAM)command, 0);
}

void add_layouts_button(HWND toolbar, HCURSOR hand)
{
    HWND button = CreateWindowEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP | BS_FLAT, 770,
                                 3, 60, 22, toolbar, (HMENU)(UINT_PTR)layouts_button_id, instance(), nullptr);
    if (!button)
        return;
    if (HBITMAP picture = find_program_bitmap("TILEBUTTON"))
        SendMessage(button, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)picture);
    SetClassLongPtr(button, GCLP_HCURSOR, (LONG_PTR)hand);
}

// Each combo box placeholder gets its width and its combo box lies over it.
void place_combo(HWND toolbar, int32_t placeholder, UINT combo_id)
{
    HWND combo = GetDlgItem(toolbar, (int)combo_id);
    const int32_t index = button_index(toolbar, placeholder);
    if (index < 0) {
        if (combo)
            ShowWindow(combo, SW_HIDE);
        return;
    }
    TBBUTTONINFO info = {};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_SIZE;
    info.cx = (WORD)combo_placeholder_width;
    SendMessage(toolbar, TB_SETBUTTONINFO, (WPARAM)placeholder, (LPARAM)&info);
    RECT place = {};
    SendMessage(toolbar, TB_GETITEMRECT, (WPARAM)index, (LPARAM)&place);
    if (!combo) {
        combo = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, place.left,
                               place.top, combo_placeholder_width, 250, toolbar, (HMENU)(UINT_PTR)combo_id,
                               instance(), nullptr);
        if (combo && program_font)
            SendMessage(combo, WM_SETFONT, (WPARAM)program_font, 0);
        return;
    }
    MoveWindow(combo, place.left, place.top, combo_placeholder_width, 250, TRUE);
    ShowWindow(combo, SW_SHOW);
}

void place_combos(HWND toolbar)
{
    place_combo(toolbar, load_combo_placeholder, load_combo_id);
    if (product_variant == 0)
        place_combo(toolbar, plan_combo_placeholder, plan_combo_id);
}

void add_default_layout(HWND toolbar)
{
    const view_toolbar_list list = view_toolbar_buttons();
    std::vector<TBBUTTON> buttons;
    for (int32_t i = 0; i < list.default_count; ++i)
        buttons.push_back(view_toolbar_button_at(list, i));
    if (!buttons.empty())
        SendMessage(toolbar, TB_ADDBUTTONS, buttons.size(), (LPARAM)buttons.data());
}

// The buttons must fit into the frame: the ones past its right edge go, last first.
bool trim_to_frame(HWND toolbar)
{
    RECT frame = {};
    GetWindowRect(main_window, &frame);
    bool trimmed = false;
    for (int32_t i = (int32_t)SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0) - 1; i >= 0; --i) {
        RECT button = {};
        SendMessage(toolbar, TB_GETITEMRECT, (WPARAM)i, (LPARAM)&button);
        POINT right = {button.right, button.top};
        ClientToScreen(toolbar, &right);
        if (right.x <= frame.right)
            break;
        SendMessage(toolbar, TB_DELETEBUTTON, (WPARAM)i, 0);
        trimmed = true;
    }
    return trimmed;
}

void on_toolbar_change(HWND toolbar)
{
    if (!trim_to_frame(toolbar))
        return;
    MessageBox(main_window, "Not enough space on toolbar to fit all buttons!", "Warning", MB_OK | MB_TASKMODAL);
    layout_overflowed = true;
    save_toolbar_state(toolbar, HKEY_CURRENT_USER, toolbar_state_key(), trimmed_state_value);
    if (customize_dialog)
        EnumChildWindows(customize_dialog, press_reset_button, 0);
}

void on_reset(HWND toolbar)
{
    if (layout_overflowed) {
        restore_toolbar_state(toolbar, toolbar_state_key(), trimmed_state_value);
        layout_overflowed = false;
        MoveWindow(toolbar, adjust_start_rect.left, adjust_start_rect.top,
                   adjust_start_rect.right - adjust_start_rect.left, adjust_start_rect.bottom - adjust_start_rect.top,
                   TRUE);
    } else {
        while (SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0) > 0)
            SendMessage(toolbar, TB_DELETEBUTTON, 0, 0);
        add_default_layout(toolbar);
    }
    place_combos(toolbar);
}

LRESULT on_get_button_info(NMTOOLBAR& request)
{
    const view_toolbar_list list = view_toolbar_buttons();
    if (request.iItem < 0 || request.iItem >= list.available)
        return FALSE;
    request.tbButton = view_toolbar_button_at(list, request.iItem);
    if (request.pszText && request.cchText > 0) {
        std::strncpy(request.pszText, list.buttons[request.iItem].name, (size_t)request.cchText - 1);
        request.pszText[request.cchText - 1] = 0;
    }
    return TRUE;
}

// The popup menu of a drop-down button; the diaphragm menu of a 3D model of its own offers only
// off and on.
HMENU load_dropdown_menu(int32_t command)
{
    const char* name = dropdown_menu_name(command);
    if (!name)
        return nullptr;
    HMENU menu = LoadMenu(instance(), name);
    if (!menu || command != 5631 || product_variant != 2 || attached_to_floor)
        return menu;
    if (HMENU choices = GetSubMenu(menu, 0)) {
        ModifyMenu(choices, 0, MF_BYPOSITION | MF_STRING, GetMenuItemID(choices, 0), "Off");
        ModifyMenu(choices, 2, MF_BYPOSITION | MF_STRING, GetMenuItemID(choices, 2), "On");
        DeleteMenu(choices, 3, MF_BYPOSITION);
        DeleteMenu(choices, 1, MF_BYPOSITION);
    }
    return menu;
}

int32_t position_of_command(HMENU menu, UINT command)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        if (GetMenuItemID(menu, i) == command)
            return i;
    return -1;
}

void remember_dropdown_position(HWND toolbar, int32_t button_command, int32_t position)
{
    const int32_t slot = button_index(toolbar, button_command);
    if (slot >= 0 && slot < dropdown_slot_count)
        dropdown_positions[program_slot()][slot] = position;
}

LRESULT on_dropdown(const NMTOOLBAR& request)
{
    HWND toolbar = request.hdr.hwndFrom;
    HMENU menu = load_dropdown_menu(request.iItem);
    if (!menu)
        return TBDDRET_DEFAULT;
    HMENU choices = GetSubMenu(menu, 0);
    if (choices) {
        RECT button = request.rcButton;
        MapWindowPoints(toolbar, nullptr, (POINT*)&button, 2);
        TPMPARAMS exclude = {sizeof exclude, button};
        const UINT chosen = (UINT)TrackPopupMenuEx(choices, TPM_LEFTALIGN | TPM_VERTICAL | TPM_RETURNCMD,
                                                   button.left, button.bottom, toolbar, &exclude);
        if (chosen) {
            const int32_t position = position_of_command(choices, chosen);
            SendMessage(GetParent(toolbar), WM_COMMAND, chosen, 0);
            remember_dropdown_position(toolbar, request.iItem, position);
        }
    }
    DestroyMenu(menu);
    return TBDDRET_DEFAULT;
}

LRESULT on_tooltip(NMTTDISPINFO& request)
{
    request.hinst = instance();
    request.lpszText = MAKEINTRESOURCE(request.hdr.idFrom);
    return 0;
}

LRESULT view_toolbar_notify(HWND frame, NMHDR& header)
{
    HWND toolbar = header.hwndFrom;
    switch (header.code) {
    case TBN_INITCUSTOMIZE:
        customize_dialog = ((NMTBCUSTOMIZEDLG&)header).hDlg;
        if (customize_dialog) {
            SetWindowLong(customize_dialog, GWL_STYLE, GetWindowLong(customize_dialog, GWL_STYLE) & ~DS_CONTEXTHELP);
            SetWindowPos(customize_dialog, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        }
        return 0;
    case TBN_BEGINADJUST:
        GetWindowRect(toolbar, &adjust_start_rect);
        MapWindowPoints(nullptr, GetParent(toolbar), (POINT*)&adjust_start_rect, 2);
        return 0;
    case TBN_GETBUTTONINFO: return on_get_button_info((NMTOOLBAR&)header);
    case TBN_QUERYINSERT:
    case TBN_QUERYDELETE: return TRUE;
    case TBN_TOOLBARCHANGE: on_toolbar_change(toolbar); return 0;
    case TBN_RESET: on_reset(toolbar); return 0;
    case TBN_ENDADJUST:
        save_toolbar_state(toolbar, HKEY_CURRENT_USER, toolbar_state_key(), state_value);
        customize_dialog = nullptr;
        return 0;
    case TBN_CUSTHELP: show_help_topic(frame, help_file_path, 15, 132); return 0;
    case TBN_DROPDOWN: return on_dropdown((NMTOOLBAR&)header);
    }
    return 0;
}

}  // namespace

void create_frame_toolbar(HWND frame)
{
    int32_t count = 0;
    const TBBUTTON* buttons = main_toolbar_buttons(&count);
    main_toolbar = CreateToolbarEx(frame, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, main_toolbar_id, count,
                                   instance(), main_toolbar_bitmap, buttons, count, 0, 0, bitmap_width, bitmap_height,
                                   sizeof(TBBUTTON));
    if (!main_toolbar)
        return;
    toolbar_previous_proc = (WNDPROC)SetWindowLongPtr(main_toolbar, GWLP_WNDPROC, (LONG_PTR)toolbar_subclass_proc);
    HCURSOR hand = LoadCursor(instance(), "HANDCURSOR");
    if (product_variant == 1 || product_variant == 2)
        add_layouts_button(main_toolbar, hand);
    SetClassLongPtr(main_toolbar, GCLP_HCURSOR, (LONG_PTR)hand);
}

int32_t create_view_toolbar()
{
    const view_toolbar_list list = view_toolbar_buttons();
    std::vector<TBBUTTON> buttons;
    for (int32_t i = 0; i < list.default_count; ++i)
        buttons.push_back(view_toolbar_button_at(list, i));
    view_toolbar = CreateToolbarEx(main_window,
                                   WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE |
                                       CCS_NOPARENTALIGN,
                                   view_toolbar_control_id, list.available, instance(), (UINT_PTR)list.bitmap_id,
                                   buttons.data(), (int)buttons.size(), 0, 0, bitmap_width, bitmap_height,
                                   sizeof(TBBUTTON));
    if (!view_toolbar)
        return 1;
    MoveWindow(view_toolbar, 0, toolbar_height - 4, screen_width, toolbar_height, TRUE);
    restore_toolbar_state(view_toolbar, toolbar_state_key(), state_value);
    SendMessage(view_toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS);
    SendMessage(view_toolbar, TB_SETMAXTEXTROWS, 0, 0);
    place_combos(view_toolbar);
    return 1;
}

void build_context_toolbar(int32_t id)
{
    if (!show_toolbars || !main_window)
        return;
    if (view_toolbar)
        DestroyWindow(view_toolbar);
    view_toolbar = nullptr;
    if (id == (int32_t)view_toolbar_control_id) {
        create_view_toolbar();
        return;
    }
    const int32_t table = context_table_of(id);
    const bool empty_row = id == 840 || table < 0;
    view_toolbar = CreateToolbarEx(main_window, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN,
                                   (UINT)id, frame_main_button_count, instance(), main_toolbar_bitmap,
                                   empty_row ? nullptr : context_buttons[table],
                                   empty_row ? 0 : context_button_counts[table], 0, 0, bitmap_width, bitmap_height,
                                   sizeof(TBBUTTON));
    if (view_toolbar)
        MoveWindow(view_toolbar, 0, toolbar_height - 4, screen_width, toolbar_height, TRUE);
}

const char* toolbar_state_key()
{
    switch (product_variant) {
    case 0: return "Software\\Vexa Works\\Kazmira";
    case 1: return "Software\\Vexa Works\\Dovar";
    case 2: return "Software\\Vexa Works\\Tellar";
    default: return "Software\\Vexa Works\\Grundo";
    }
}

void restore_toolbar_state(HWND toolbar, const char* key, const char* value)
{
    HKEY root = HKEY_LOCAL_MACHINE;
    HKEY opened = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) == ERROR_SUCCESS) {
        if (RegQueryValueEx(opened, value, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
            root = HKEY_CURRENT_USER;
        RegCloseKey(opened);
    }
    TBSAVEPARAMS params = {root, key, value};
    SendMessage(toolbar, TB_SAVERESTORE, FALSE, (LPARAM)&params);
}

void save_toolbar_state(HWND toolbar, HKEY root, const char* key, const char* value)
{
    TBSAVEPARAMS params = {root, key, value};
    SendMessage(toolbar, TB_SAVERESTORE, TRUE, (LPARAM)&params);
}

void reset_toolbar_state()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, toolbar_state_key(), 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValue(key, state_value);
    RegCloseKey(key);
}

LRESULT toolbar_notify(HWND frame, WPARAM control_id, LPARAM notification)
{
    NMHDR* header = (NMHDR*)notification;
    if (!header)
        return 0;
    if (header->code == TTN_GETDISPINFO)
        return on_tooltip(*(NMTTDISPINFO*)header);
    if (control_id == view_toolbar_control_id)
        return view_toolbar_notify(frame, *header);
    return 0;
}

int32_t cycle_toolbar_dropdown(int32_t command)
{
    HMENU menu = load_dropdown_menu(command);
    if (!menu)
        return 0;
    HMENU choices = GetSubMenu(menu, 0);
    const int count = choices ? GetMenuItemCount(choices) : 0;
    if (count <= 0 || !view_toolbar) {
        DestroyMenu(menu);
        return 0;
    }
    const int32_t slot = button_index(view_toolbar, command);
    int32_t next = 0;
    if (slot >= 0 && slot < dropdown_slot_count) {
        int32_t& position = dropdown_positions[program_slot()][slot];
        next = position < 0 ? 0 : (position + 1) % count;
        position = next;
    }
    const UINT chosen = GetMenuItemID(choices, next);
    DestroyMenu(menu);
    SendMessage(GetParent(view_toolbar), WM_COMMAND, chosen, 0);
    return 1;
}

BOOL CALLBACK press_reset_button(HWND window, LPARAM)
{
    char text[16] = "";
    GetWindowText(window, text, sizeof text);
    if (std::strcmp(text, "R&eset") != 0)
        return TRUE;
    SendMessage(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED), (LPARAM)window);
    return FALSE;
}
