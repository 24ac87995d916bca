// The dialog item helpers and help context ids. A missing item reads as empty text, unchecked
// and 0 without failing, as the program relies on.
#include "platform/internal/dialog_internal.h"

#include "platform/internal/window_internal.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <map>

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR text, int size)
{
    if (text && size > 0)
        text[0] = '\0';
    HWND item = GetDlgItem(dialog, id);
    if (!item || !text || size <= 0)
        return 0;
    return static_cast<UINT>(GetWindowText(item, text, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed)
{
    char text[16];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemText(dialog, id, text);
}

namespace {

// Leading and trailing blanks allowed, a sign only when signed, digits only, no overflow.
bool parse_item_int(const char* text, bool is_signed, long long* value)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (is_signed && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long long n = 0;
    long long limit = is_signed ? (negative ? -static_cast<long long>(INT_MIN) : INT_MAX) : UINT_MAX;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        n = n * 10 + (*p - '0');
        if (n > limit)
            return false;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p)
        return false;
    *value = negative ? -n : n;
    return true;
}

}  // namespace

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed)
{
    if (translated)
        *translated = FALSE;
    char text[64];
    if (!GetDlgItem(dialog, id))
        return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    long long value = 0;
    if (!parse_item_int(text, is_signed != FALSE, &value))
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id)
{
    if (!IsWindow(dialog))
        return FALSE;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(c);
        if (id >= first_id && id <= last_id)
            SendMessage(c, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wparam, lparam) : 0;
}

// ---------------------------------------------------------------------------------------------
// Help context ids. Window handles are never reused, so an id left by a destroyed window
// cannot reach a new one.

namespace {

std::map<HWND, DWORD>& context_ids()
{
    static std::map<HWND, DWORD> ids;
    return ids;
}

}  // namespace

BOOL SetWindowContextHelpId(HWND window, DWORD context)
{
    if (!IsWindow(window)) {
        plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (context)
        context_ids()[window] = context;
    else
        context_ids().erase(window);
    return TRUE;
}

DWORD GetWindowContextHelpId(HWND window)
{
    if (!IsWindow(window))
        return 0;
    auto it = context_ids().find(window);
    return it == context_ids().end() ? 0 : it->second;
}
