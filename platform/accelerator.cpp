// Accelerator tables and their translation. A key that matches an entry becomes WM_COMMAND (or
// WM_SYSCOMMAND for an item of the system menu) with HIWORD(wParam) = 1, after the menu that
// holds the command has had its WM_INITMENU/WM_INITMENUPOPUP, so that it can grey the item;
// a greyed item swallows the key without a command, as on the platform.
#include "platform/internal/menu_internal.h"
#include "platform/windows.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr uintptr_t first_table_handle = 0xac0001;

std::map<uintptr_t, std::vector<ACCEL>>& tables()
{
    static std::map<uintptr_t, std::vector<ACCEL>> all;
    return all;
}

std::vector<ACCEL>* find_table(HACCEL table)
{
    auto found = tables().find(reinterpret_cast<uintptr_t>(table));
    if (found == tables().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &found->second;
}

struct key_event {
    bool virtual_key;   // WM_KEYDOWN/WM_SYSKEYDOWN, else WM_CHAR/WM_SYSCHAR
    WPARAM key;
    bool shift;
    bool control;
    bool alt;
};

bool key_down(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

bool read_key_event(const MSG& message, key_event& event)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        event.virtual_key = true;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        event.virtual_key = false;
        break;
    default:
        return false;
    }
    event.key = message.wParam;
    event.shift = key_down(VK_SHIFT);
    event.control = key_down(VK_CONTROL);
    // Bit 29 of lParam is the context code: Alt was down when the key was pressed.
    event.alt = key_down(VK_MENU) || (message.lParam & 0x20000000) != 0;
    return true;
}

// Virtual-key entries match the exact modifier set; character entries only care about Alt.
bool matches(const ACCEL& entry, const key_event& event)
{
    bool virtual_entry = (entry.fVirt & FVIRTKEY) != 0;
    if (virtual_entry != event.virtual_key || entry.key != event.key)
        return false;
    bool alt = (entry.fVirt & FALT) != 0;
    if (!virtual_entry)
        return alt == event.alt;
    return alt == event.alt && ((entry.fVirt & FSHIFT) != 0) == event.shift &&
           ((entry.fVirt & FCONTROL) != 0) == event.control;
}

// The menu of `window` that holds `command`: its system menu or its menu bar.
bool find_menu_item(HWND window, WORD command, HMENU& root, bool& system, std::vector<plat_menu_step>& path)
{
    LONG style = GetWindowLongA(window, GWL_STYLE);
    if (style & WS_SYSMENU) {
        root = GetSystemMenu(window, FALSE);
        if (root && plat_menu_path(root, command, path)) {
            system = true;
            return true;
        }
    }
    if (!(style & WS_CHILD)) {
        root = GetMenu(window);
        if (root && plat_menu_path(root, command, path)) {
            system = false;
            return true;
        }
    }
    return false;
}

// Lets the window prepare the menu as if the user were opening it, then says whether the
// item is still enabled.
bool prepare_menu(HWND window, HMENU root, bool system, const std::vector<plat_menu_step>& path, WORD command)
{
    SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(root), 0);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        HMENU popup = GetSubMenu(path[i].menu, path[i].position);
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                     MAKELPARAM(path[i].position, system ? 1 : 0));
    }
    UINT state = GetMenuState(root, command, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

void send_command(HWND window, WORD command)
{
    HMENU root = nullptr;
    bool system = false;
    std::vector<plat_menu_step> path;
    bool in_menu = find_menu_item(window, command, root, system, path);
    if (!IsWindowEnabled(window))
        return;
    if (in_menu && !prepare_menu(window, root, system, path, command))
        return;
    SendMessageA(window, system ? WM_SYSCOMMAND : WM_COMMAND, MAKEWPARAM(command, 1), 0);
}

} // namespace

HACCEL CreateAcceleratorTableA(LPACCEL entries, int count)
{
    if (!entries || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    static uintptr_t next_handle = first_table_handle;
    uintptr_t handle = next_handle++;
    tables()[handle].assign(entries, entries + count);
    return reinterpret_cast<HACCEL>(handle);
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    return tables().erase(reinterpret_cast<uintptr_t>(table)) ? TRUE : FALSE;
}

int CopyAcceleratorTableA(HACCEL table, LPACCEL entries, int count)
{
    std::vector<ACCEL>* found = find_table(table);
    if (!found)
        return 0;
    if (!entries)
        return static_cast<int>(found->size());
    int copied = std::min(count, static_cast<int>(found->size()));
    for (int i = 0; i < copied; ++i)
        entries[i] = (*found)[i];
    return copied;
}

int TranslateAcceleratorA(HWND window, HACCEL table, LPMSG message)
{
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::vector<ACCEL>* entries = find_table(table);
    key_event event;
    if (!entries || !message || !read_key_event(*message, event))
        return 0;
    for (const ACCEL& entry : *entries) {
        if (matches(entry, event)) {
            send_command(window, entry.cmd);
            return 1;
        }
    }
    return 0;
}
