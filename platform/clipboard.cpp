// The clipboard's formats and their owner. A format holds the handle the program gave, or one
// the clipboard made from the other bitmap format; either way the clipboard frees it.
#include "platform/clipboard.h"

#include "platform/internal/gdi_internal.h"
#include "platform/memory.h"
#include "platform/message.h"
#include "platform/system.h"
#include "platform/testing_core.h"
#include "platform/testing_print.h"
#include "platform/window.h"
#include "platform/x11_clipboard.h"

#include <cstring>
#include <map>
#include <string>

namespace {

struct clipboard_state {
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    bool held_elsewhere = false;
    std::map<UINT, HANDLE> formats;  // in the order of their numbers
    std::map<UINT, bool> made;       // stand-ins the clipboard made from the other format
    bool text_changed = false;       // emptied or CF_TEXT set since it was opened
};

clipboard_state& clipboard()
{
    static clipboard_state state;
    return state;
}

bool is_memory_format(UINT format)
{
    return format != CF_BITMAP;
}

void release(UINT format, HANDLE data)
{
    if (!data)
        return;
    if (is_memory_format(format))
        GlobalFree(data);
    else
        DeleteObject(data);
}

void release_all()
{
    for (auto& [format, data] : clipboard().formats)
        release(format, data);
    clipboard().formats.clear();
    clipboard().made.clear();
}

void reset_for_test(bool)
{
    release_all();
    clipboard() = clipboard_state{};
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

bool require_open()
{
    if (clipboard().open)
        return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

bool valid_memory(HANDLE data)
{
    if (!GlobalLock(data))
        return false;
    GlobalUnlock(data);
    return true;
}

// The other bitmap format, when only one was set.
UINT stand_in_for(UINT format)
{
    const auto& formats = clipboard().formats;
    if (format == CF_DIB && !formats.count(CF_DIB) && formats.count(CF_BITMAP))
        return CF_BITMAP;
    if (format == CF_BITMAP && !formats.count(CF_BITMAP) && formats.count(CF_DIB))
        return CF_DIB;
    return 0;
}

HANDLE dib_from_bitmap(HBITMAP handle)
{
    gdi_bitmap* bitmap = gdi_find_as<gdi_bitmap>(handle, OBJ_BITMAP);
    if (!bitmap)
        return nullptr;
    std::vector<uint8_t> packed = bitmap_packed_dib(*bitmap);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, packed.size());
    if (void* bytes = memory ? GlobalLock(memory) : nullptr) {
        std::memcpy(bytes, packed.data(), packed.size());
        GlobalUnlock(memory);
    }
    return memory;
}

HANDLE bitmap_from_dib(HANDLE memory)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(GlobalLock(memory));
    if (!bytes)
        return nullptr;
    dib_view view;
    HBITMAP bitmap = dib_read_packed(bytes, GlobalSize(memory), &view) ? dib_create_section(view) : nullptr;
    GlobalUnlock(memory);
    return bitmap;
}

bool text_of(HANDLE memory, std::string* text)
{
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    if (!bytes)
        return false;
    *text = std::string(bytes, strnlen(bytes, GlobalSize(memory)));
    GlobalUnlock(memory);
    return true;
}

HGLOBAL memory_of(const std::string& text)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (void* bytes = memory ? GlobalLock(memory) : nullptr) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    return memory;
}

// At CloseClipboard: the desktop's selection follows the text the program left.
void offer_text_to_desktop()
{
    clipboard_state& state = clipboard();
    if (!state.text_changed || !plat_x11_clipboard_on())
        return;
    state.text_changed = false;
    auto found = state.formats.find(CF_TEXT);
    std::string text;
    if (found != state.formats.end() && text_of(found->second, &text))
        plat_x11_clipboard_publish(text);
    else
        plat_x11_clipboard_give_up();
}

// Text another X client holds replaces ours; null when it offers none.
HANDLE text_from_desktop()
{
    std::string text;
    if (!plat_x11_clipboard_fetch(&text)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HGLOBAL memory = memory_of(text);
    if (!memory)
        return nullptr;
    auto& formats = clipboard().formats;
    if (formats.count(CF_TEXT))
        release(CF_TEXT, formats[CF_TEXT]);
    formats[CF_TEXT] = memory;
    return memory;
}

bool text_elsewhere(UINT format)
{
    return format == CF_TEXT && plat_x11_clipboard_on() && plat_x11_clipboard_elsewhere();
}

} // namespace

BOOL OpenClipboard(HWND owner)
{
    clipboard_state& state = clipboard();
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (state.held_elsewhere || (state.open && state.opener != owner)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    state.open = true;
    state.opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!require_open())
        return FALSE;
    offer_text_to_desktop();
    clipboard().open = false;
    clipboard().opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!require_open())
        return FALSE;
    clipboard_state& state = clipboard();
    HWND previous = state.owner;
    release_all();
    state.text_changed = true;
    state.owner = state.opener;
    if (previous && IsWindow(previous))
        SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    if (!require_open())
        return nullptr;
    bool valid = format == CF_BITMAP ? GetObjectType(data) == OBJ_BITMAP : (format == CF_TEXT || format == CF_DIB) && valid_memory(data);
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto& formats = clipboard().formats;
    auto found = formats.find(format);
    if (found != formats.end() && found->second != data)
        release(format, found->second);
    formats[format] = data;
    clipboard().made.erase(format);
    if (format == CF_TEXT)
        clipboard().text_changed = true;
    // A stand-in made earlier from the other format no longer matches.
    UINT other = format == CF_BITMAP ? CF_DIB : format == CF_DIB ? CF_BITMAP : 0;
    if (other && clipboard().made.count(other)) {
        release(other, formats[other]);
        formats.erase(other);
        clipboard().made.erase(other);
    }
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    if (!require_open())
        return nullptr;
    if (text_elsewhere(format))
        return text_from_desktop();
    auto& formats = clipboard().formats;
    auto found = formats.find(format);
    if (found != formats.end())
        return found->second;
    UINT source = stand_in_for(format);
    if (!source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HANDLE made = format == CF_DIB ? dib_from_bitmap(static_cast<HBITMAP>(formats[source])) : bitmap_from_dib(formats[source]);
    if (made) {
        formats[format] = made;
        clipboard().made[format] = true;
    }
    return made;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (text_elsewhere(format))
        return plat_x11_clipboard_offers_text() ? TRUE : FALSE;
    return clipboard().formats.count(format) || stand_in_for(format) ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    int count = static_cast<int>(clipboard().formats.size());
    if (stand_in_for(CF_BITMAP) || stand_in_for(CF_DIB))
        ++count;
    return count;
}

UINT EnumClipboardFormats(UINT format)
{
    if (!require_open())
        return 0;
    SetLastError(ERROR_SUCCESS);
    const auto& formats = clipboard().formats;
    for (auto it = formats.upper_bound(format); it != formats.end(); ++it)
        return it->first;
    // The stand-in comes after the formats that were set.
    UINT stand_in = stand_in_for(CF_BITMAP) ? CF_BITMAP : stand_in_for(CF_DIB) ? CF_DIB : 0;
    bool past_set = formats.empty() || format >= formats.rbegin()->first;
    return stand_in && past_set && format != stand_in ? stand_in : 0;
}

HWND GetClipboardOwner()
{
    HWND owner = clipboard().owner;
    return owner && IsWindow(owner) ? owner : nullptr;
}

HWND GetOpenClipboardWindow()
{
    return clipboard().open ? clipboard().opener : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Test kit.
bool plat_clipboard_text(std::string* text)
{
    auto& formats = clipboard().formats;
    auto found = formats.find(CF_TEXT);
    return found != formats.end() && text && text_of(found->second, text);
}

HBITMAP plat_clipboard_bitmap()
{
    auto& formats = clipboard().formats;
    auto found = formats.find(CF_BITMAP);
    if (found != formats.end())
        return static_cast<HBITMAP>(found->second);
    auto dib = formats.find(CF_DIB);
    if (dib == formats.end())
        return nullptr;
    HANDLE made = bitmap_from_dib(dib->second);
    if (made) {
        formats[CF_BITMAP] = made;
        clipboard().made[CF_BITMAP] = true;
    }
    return static_cast<HBITMAP>(made);
}

void plat_hold_clipboard(bool held)
{
    clipboard().held_elsewhere = held;
}
