// Menus as the layer keeps them: a table of menu objects keyed by handle number. Handle numbers
// are never reused, so a stale handle finds nothing and the call fails as the platform's would.
#include "platform/internal/menu_internal.h"
#include "platform/internal/bridge.h"
#include "platform/testing_answers.h"
#include "platform/testing_core.h"
#include "platform/windows.h"
#include "platform/x11_menu_track.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

struct menu_item {
    UINT type = MFT_STRING;
    UINT state = MFS_ENABLED;
    UINT id = 0;
    HMENU submenu = nullptr;
    std::string text;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
    HBITMAP checked_bitmap = nullptr;
    HBITMAP unchecked_bitmap = nullptr;
};

struct menu_object {
    bool popup = false;
    std::vector<menu_item> items;
};

// Where an item lives: the menu that holds it and its position there.
struct item_place {
    HMENU menu = nullptr;
    menu_object* object = nullptr;
    size_t position = 0;
    menu_item& item() const { return object->items[position]; }
};

constexpr uintptr_t first_menu_handle = 0x4d0001;

std::map<uintptr_t, menu_object>& menu_table()
{
    static std::map<uintptr_t, menu_object> table;
    return table;
}

uintptr_t& next_menu_handle()
{
    static uintptr_t next = first_menu_handle;
    return next;
}

menu_object* find_menu(HMENU menu)
{
    auto found = menu_table().find(reinterpret_cast<uintptr_t>(menu));
    if (found == menu_table().end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return &found->second;
}

HMENU new_menu(bool popup)
{
    uintptr_t handle = next_menu_handle()++;
    menu_table()[handle].popup = popup;
    return reinterpret_cast<HMENU>(handle);
}

// Searches by command depth first, as the platform does, so an id inside a sub-menu is found
// through the menu bar; `path` collects the popup items passed on the way. `seen` guards against
// a menu that (wrongly) contains itself.
bool find_command(HMENU menu, UINT id, std::vector<plat_menu_step>& path, std::set<HMENU>& seen)
{
    menu_object* object = find_menu(menu);
    if (!object || !seen.insert(menu).second)
        return false;
    for (size_t i = 0; i < object->items.size(); ++i) {
        const menu_item& item = object->items[i];
        path.push_back({menu, static_cast<int>(i)});
        if (item.submenu ? find_command(item.submenu, id, path, seen)
                         : item.id == id && (id != 0 || !(item.type & MFT_SEPARATOR)))
            return true;
        path.pop_back();
    }
    return false;
}

bool locate(HMENU menu, UINT item, UINT flags, item_place& place)
{
    menu_object* object = find_menu(menu);
    if (!object)
        return false;
    if (flags & MF_BYPOSITION) {
        if (item >= object->items.size())
            return false;
        place = {menu, object, item};
        return true;
    }
    std::vector<plat_menu_step> path;
    std::set<HMENU> seen;
    if (!find_command(menu, item, path, seen))
        return false;
    place.menu = path.back().menu;
    place.object = find_menu(place.menu);
    place.position = static_cast<size_t>(path.back().position);
    return true;
}

void destroy_tree(HMENU menu, std::set<HMENU>& seen)
{
    auto found = menu_table().find(reinterpret_cast<uintptr_t>(menu));
    if (found == menu_table().end() || !seen.insert(menu).second)
        return;
    std::vector<menu_item> items = std::move(found->second.items);
    menu_table().erase(found);
    for (const menu_item& item : items)
        if (item.submenu)
            destroy_tree(item.submenu, seen);
}

void destroy_submenu(HMENU submenu)
{
    std::set<HMENU> seen;
    destroy_tree(submenu, seen);
}

// Builds an item from the flags of AppendMenu/InsertMenu/ModifyMenu.
bool item_from_flags(UINT flags, UINT_PTR id_or_popup, LPCSTR text, menu_item& item)
{
    item = menu_item{};
    item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    item.type = flags & (MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY);
    if (flags & MF_POPUP) {
        item.submenu = reinterpret_cast<HMENU>(id_or_popup);
        if (!find_menu(item.submenu))
            return false;
    } else {
        item.id = static_cast<UINT>(id_or_popup);
    }
    if (flags & MF_SEPARATOR) {
        // A separator keeps its identifier, so that items can be inserted before it by command.
        item.type |= MFT_SEPARATOR;
    } else if (flags & MF_OWNERDRAW) {
        item.type |= MFT_OWNERDRAW;
        item.data = reinterpret_cast<ULONG_PTR>(text);
    } else if (flags & MF_BITMAP) {
        item.type |= MFT_BITMAP;
        item.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(text));
    } else if (text) {
        item.text = text;
    }
    return true;
}

// Where a new item goes: before the named item, or at the end of `menu` when the position is
// past the end (the platform appends then).
bool insert_point(HMENU menu, UINT item, UINT flags, item_place& place)
{
    menu_object* object = find_menu(menu);
    if (!object)
        return false;
    if (flags & MF_BYPOSITION) {
        place = {menu, object, std::min<size_t>(item, object->items.size())};
        return true;
    }
    return locate(menu, item, MF_BYCOMMAND, place);
}

bool insert_item(HMENU menu, UINT item, UINT flags, menu_item&& new_item)
{
    item_place place;
    if (!insert_point(menu, item, flags, place))
        return false;
    place.object->items.insert(place.object->items.begin() + place.position, std::move(new_item));
    return true;
}

UINT state_flags(const menu_item& item)
{
    UINT flags = item.state | (item.type & ~MFT_RADIOCHECK);
    if (item.submenu) {
        menu_object* sub = find_menu(item.submenu);
        UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        flags = (count << 8) | (flags & 0xff) | MF_POPUP;
    }
    return flags;
}

BOOL remove_item(HMENU menu, UINT item, UINT flags, bool destroy_popup)
{
    item_place place;
    if (!locate(menu, item, flags, place))
        return FALSE;
    HMENU submenu = place.item().submenu;
    place.object->items.erase(place.object->items.begin() + place.position);
    if (destroy_popup && submenu)
        destroy_submenu(submenu);
    return TRUE;
}

size_t copy_text(const std::string& text, LPSTR buffer, size_t capacity)
{
    if (!buffer || capacity == 0)
        return 0;
    size_t count = std::min(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

bool info_size_ok(UINT size)
{
    return size >= offsetof(MENUITEMINFOA, hbmpItem);
}

void read_item_info(const menu_item& item, LPMENUITEMINFOA info)
{
    UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE))
        info->fType = item.type;
    if (mask & MIIM_STATE)
        info->fState = item.state;
    if (mask & MIIM_ID)
        info->wID = item.id;
    if (mask & MIIM_SUBMENU)
        info->hSubMenu = item.submenu;
    if (mask & MIIM_DATA)
        info->dwItemData = item.data;
    if (mask & MIIM_CHECKMARKS) {
        info->hbmpChecked = item.checked_bitmap;
        info->hbmpUnchecked = item.unchecked_bitmap;
    }
    if (mask & MIIM_BITMAP)
        info->hbmpItem = item.bitmap;
    bool string_item = !(item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW));
    if ((mask & MIIM_TYPE) && (item.type & MFT_BITMAP))
        info->dwTypeData = reinterpret_cast<LPSTR>(item.bitmap);
    else if (mask & (MIIM_TYPE | MIIM_STRING)) {
        if (!string_item)
            info->cch = 0;
        else if (!info->dwTypeData)
            info->cch = static_cast<UINT>(item.text.size());
        else
            info->cch = static_cast<UINT>(copy_text(item.text, info->dwTypeData, info->cch));
    }
}

bool write_item_info(menu_item& item, LPCMENUITEMINFOA info)
{
    UINT mask = info->fMask;
    if ((mask & MIIM_SUBMENU) && info->hSubMenu && !find_menu(info->hSubMenu))
        return false;
    if (mask & (MIIM_TYPE | MIIM_FTYPE))
        item.type = info->fType;
    if ((mask & MIIM_TYPE) && (info->fType & MFT_BITMAP))
        item.bitmap = reinterpret_cast<HBITMAP>(info->dwTypeData);
    else if (((mask & MIIM_TYPE) && !(info->fType & (MFT_SEPARATOR | MFT_OWNERDRAW))) || (mask & MIIM_STRING))
        item.text = info->dwTypeData ? info->dwTypeData : "";
    if (mask & MIIM_STATE)
        item.state = info->fState;
    if (mask & MIIM_ID)
        item.id = info->wID;
    if (mask & MIIM_SUBMENU)
        item.submenu = info->hSubMenu;
    if (mask & MIIM_DATA)
        item.data = info->dwItemData;
    if (mask & MIIM_CHECKMARKS) {
        item.checked_bitmap = info->hbmpChecked;
        item.unchecked_bitmap = info->hbmpUnchecked;
    }
    if (mask & MIIM_BITMAP)
        item.bitmap = info->hbmpItem;
    return true;
}

} // namespace

bool plat_menu_path(HMENU menu, UINT id, std::vector<plat_menu_step>& path)
{
    path.clear();
    std::set<HMENU> seen;
    return find_command(menu, id, path, seen);
}

HMENU CreateMenu()
{
    return new_menu(false);
}

HMENU CreatePopupMenu()
{
    return new_menu(true);
}

BOOL DestroyMenu(HMENU menu)
{
    if (!find_menu(menu))
        return FALSE;
    destroy_submenu(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu)
{
    return menu_table().count(reinterpret_cast<uintptr_t>(menu)) ? TRUE : FALSE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    return InsertMenuA(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, id_or_popup, text);
}

BOOL InsertMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    menu_item new_item;
    if (!find_menu(menu) || !item_from_flags(flags, id_or_popup, text, new_item))
        return FALSE;
    return insert_item(menu, item, flags, std::move(new_item)) ? TRUE : FALSE;
}

BOOL ModifyMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    item_place place;
    menu_item new_item;
    if (!locate(menu, item, flags, place) || !item_from_flags(flags, id_or_popup, text, new_item))
        return FALSE;
    // The platform frees a replaced sub-menu unless the new item keeps it.
    HMENU old_submenu = place.item().submenu;
    place.item() = std::move(new_item);
    if (old_submenu && old_submenu != place.item().submenu)
        destroy_submenu(old_submenu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags)
{
    return remove_item(menu, item, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags)
{
    return remove_item(menu, item, flags, false);
}

HMENU GetSubMenu(HMENU menu, int position)
{
    item_place place;
    if (position < 0 || !locate(menu, static_cast<UINT>(position), MF_BYPOSITION, place))
        return nullptr;
    return place.item().submenu;
}

int GetMenuItemCount(HMENU menu)
{
    menu_object* object = find_menu(menu);
    return object ? static_cast<int>(object->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    item_place place;
    if (position < 0 || !locate(menu, static_cast<UINT>(position), MF_BYPOSITION, place))
        return static_cast<UINT>(-1);
    return place.item().submenu ? static_cast<UINT>(-1) : place.item().id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    item_place place;
    if (!locate(menu, item, flags, place))
        return static_cast<UINT>(-1);
    return state_flags(place.item());
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR text, int max_count, UINT flags)
{
    item_place place;
    if (text && max_count > 0)
        text[0] = '\0';
    if (!locate(menu, item, flags, place))
        return 0;
    const menu_item& found = place.item();
    if (found.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW))
        return 0;
    if (!text)
        return static_cast<int>(found.text.size());
    return static_cast<int>(copy_text(found.text, text, max_count > 0 ? static_cast<size_t>(max_count) : 0));
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    item_place place;
    if (!locate(menu, item, enable, place))
        return -1;
    UINT previous = place.item().state & (MF_GRAYED | MF_DISABLED);
    place.item().state = (place.item().state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    item_place place;
    if (!locate(menu, item, check, place))
        return static_cast<DWORD>(-1);
    DWORD previous = place.item().state & MF_CHECKED;
    place.item().state = (place.item().state & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    item_place first_place, last_place, check_place;
    if (!locate(menu, first, flags, first_place) || !locate(menu, last, flags, last_place) ||
        !locate(menu, check, flags, check_place))
        return FALSE;
    // The group is a run of items in one menu; the platform refuses one that spans menus.
    if (first_place.menu != last_place.menu || check_place.menu != first_place.menu ||
        first_place.position > last_place.position || check_place.position < first_place.position ||
        check_place.position > last_place.position)
        return FALSE;
    for (size_t i = first_place.position; i <= last_place.position; ++i) {
        menu_item& item = first_place.object->items[i];
        if (item.type & MFT_SEPARATOR)
            continue;
        if (i == check_place.position) {
            item.state |= MFS_CHECKED;
            item.type |= MFT_RADIOCHECK;
        } else {
            item.state &= ~MFS_CHECKED;
        }
    }
    return TRUE;
}

BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFOA info)
{
    if (!info || !info_size_ok(info->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    item_place place;
    if (!locate(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND, place))
        return FALSE;
    read_item_info(place.item(), info);
    return TRUE;
}

BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOA info)
{
    if (!info || !info_size_ok(info->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    item_place place;
    if (!locate(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND, place))
        return FALSE;
    menu_item changed = place.item();
    if (!write_item_info(changed, info))
        return FALSE;
    place.item() = std::move(changed);
    return TRUE;
}

BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOA info)
{
    if (!info || !info_size_ok(info->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    menu_item new_item;
    if (!find_menu(menu) || !write_item_info(new_item, info))
        return FALSE;
    return insert_item(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND, std::move(new_item)) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------------
// System menus: one per window, made on first request, dropped once the window is gone.

namespace {

std::map<HWND, HMENU>& system_menus()
{
    static std::map<HWND, HMENU> menus;
    return menus;
}

void forget_closed_windows()
{
    auto& menus = system_menus();
    for (auto entry = menus.begin(); entry != menus.end();) {
        if (IsWindow(entry->first)) {
            ++entry;
            continue;
        }
        DestroyMenu(entry->second);
        entry = menus.erase(entry);
    }
}

// A new test starts without windows, so the system menus of the last one's go.
void forget_system_menus(bool at_end)
{
    if (at_end)
        return;
    for (const auto& entry : system_menus())
        DestroyMenu(entry.second);
    system_menus().clear();
}

const bool system_menus_reset = (plat_testing_on_reset(forget_system_menus), true);

HMENU make_system_menu(HWND window)
{
    bool mdi_child = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, SC_RESTORE, mdi_child ? "&Restore\tCtrl+F5" : "&Restore");
    AppendMenuA(menu, MF_STRING, SC_MOVE, mdi_child ? "&Move\tCtrl+F7" : "&Move");
    AppendMenuA(menu, MF_STRING, SC_SIZE, mdi_child ? "&Size\tCtrl+F8" : "&Size");
    AppendMenuA(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenuA(menu, MF_STRING, SC_MAXIMIZE, mdi_child ? "Ma&ximize\tCtrl+F10" : "Ma&ximize");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SC_CLOSE, mdi_child ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
    if (mdi_child) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    }
    return menu;
}

} // namespace

UINT plat_menu_item_flags(HMENU menu, int position)
{
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (state != static_cast<UINT>(-1) && (state & MF_POPUP))
        state &= 0xFF;
    return state;
}

HWND plat_system_menu_owner(HMENU menu)
{
    for (const auto& [window, system_menu] : system_menus())
        if (system_menu == menu)
            return window;
    return nullptr;
}

HMENU GetSystemMenu(HWND window, BOOL revert)
{
    forget_closed_windows();
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto found = system_menus().find(window);
    if (revert) {
        if (found != system_menus().end()) {
            DestroyMenu(found->second);
            system_menus().erase(found);
        }
        return nullptr;
    }
    if (found != system_menus().end() && IsMenu(found->second))
        return found->second;
    HMENU menu = make_system_menu(window);
    system_menus()[window] = menu;
    return menu;
}

BOOL DrawMenuBar(HWND window)
{
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE; // headless: the bar is read through the menu calls, nothing to draw
}

// ---------------------------------------------------------------------------------------------
// Popup tracking. The owner is told what a user's pass through the menu would tell it: the menu
// loop starts, each popup is initialised as it opens, items are highlighted, the menu closes.

namespace {

struct popup_track {
    HWND owner = nullptr;
    HMENU menu = nullptr;
    bool notify = true;
    bool system = false;
    std::set<HMENU> opened;
};

void send_to_owner(const popup_track& track, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (track.notify)
        SendMessageA(track.owner, message, wparam, lparam);
}

void open_popup(popup_track& track, HMENU popup, int position)
{
    if (!track.opened.insert(popup).second)
        return;
    send_to_owner(track, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, track.system ? 1 : 0));
}

UINT select_flags(const popup_track& track, const menu_item& item)
{
    UINT flags = ((item.state | item.type) & 0xffff) | MF_HILITE | MF_MOUSESELECT;
    if (item.submenu)
        flags |= MF_POPUP;
    if (track.system)
        flags |= MF_SYSMENU;
    return flags;
}

// Highlights `id`, opening the sub-menus on the way. False when the menu lacks it; `enabled`
// says whether it and every popup item on the way can be chosen.
bool highlight(popup_track& track, UINT id, bool& enabled)
{
    std::vector<plat_menu_step> path;
    if (!plat_menu_path(track.menu, id, path))
        return false;
    enabled = true;
    for (size_t i = 0; i < path.size(); ++i) {
        menu_object* object = find_menu(path[i].menu);
        if (!object || static_cast<size_t>(path[i].position) >= object->items.size())
            return false;
        const menu_item& item = object->items[path[i].position];
        enabled = enabled && !(item.state & (MF_GRAYED | MF_DISABLED));
        WORD word = item.submenu ? static_cast<WORD>(path[i].position) : static_cast<WORD>(item.id);
        HMENU submenu = item.submenu;
        send_to_owner(track, WM_MENUSELECT, MAKEWPARAM(word, select_flags(track, item)),
                      reinterpret_cast<LPARAM>(path[i].menu));
        if (submenu)
            open_popup(track, submenu, path[i].position);
    }
    return true;
}

// The command the test's answer chooses, 0 for a dismissed menu or an answer that cannot be.
// `expected` turns false when no answer was queued.
UINT choose(popup_track& track, bool& expected)
{
    plat_popup_answer answer;
    expected = plat_take_popup_answer(answer);
    if (!expected) {
        plat_fail("unexpected popup menu with %d items", GetMenuItemCount(track.menu));
        return 0;
    }
    bool enabled = false;
    for (UINT id : answer.highlighted)
        if (!highlight(track, id, enabled))
            plat_fail("popup menu answer highlights %u, which the menu lacks", id);
    if (answer.command == 0)
        return 0;
    if (!highlight(track, answer.command, enabled)) {
        plat_fail("popup menu answer %u is not an item of the menu", answer.command);
        return 0;
    }
    if (!enabled) {
        plat_fail("popup menu answer %u is not enabled", answer.command);
        return 0;
    }
    return answer.command;
}

// On screen the menu shows as a popup window and the user chooses.
BOOL track_on_screen(HMENU menu, UINT flags, POINT at, HWND owner)
{
    UINT command = plat_x11_track_popup(menu, flags, at, owner);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    if (command)
        PostMessageA(owner, plat_system_menu_owner(menu) ? WM_SYSCOMMAND : WM_COMMAND, command, 0);
    return TRUE;
}

}  // namespace

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS)
{
    if (!find_menu(menu))
        return FALSE;
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (plat_x11_menus_on_screen())
        return track_on_screen(menu, flags, POINT{x, y}, owner);
    popup_track track;
    track.owner = owner;
    track.menu = menu;
    track.notify = !(flags & TPM_NONOTIFY);
    track.system = plat_system_menu_owner(menu) != nullptr;

    send_to_owner(track, WM_ENTERMENULOOP, TRUE, 0);
    send_to_owner(track, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    open_popup(track, menu, 0);
    bool expected = true;
    UINT command = choose(track, expected);
    send_to_owner(track, WM_MENUSELECT, MAKEWPARAM(0, 0xffff), 0);
    send_to_owner(track, WM_EXITMENULOOP, TRUE, 0);
    plat_log_popup_menu({owner, menu, flags, x, y, command});

    if ((flags & TPM_RETURNCMD) || !expected)
        return static_cast<BOOL>(command);
    if (command)
        PostMessageA(owner, WM_COMMAND, command, 0);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}
