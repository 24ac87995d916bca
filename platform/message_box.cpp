// Message boxes. Headless there is no box on screen: the box's buttons are worked out from its
// flags and the test kit's next answer presses one of them. The owner is disabled meanwhile, as a
// modal box disables it, so code that checks IsWindowEnabled sees what it would see on screen.
#include "platform/internal/bridge.h"
#include "platform/internal/menu_internal.h"
#include "platform/testing_answers.h"
#include "platform/windows.h"
#include "platform/x11_message_box.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct box_request {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT style = 0;
    DWORD_PTR context_help = 0;
    MSGBOXCALLBACK help_callback = nullptr;
};

struct open_box {
    const box_request* request = nullptr;
    std::vector<int> buttons;         // in the order they stand, Help last
    HWND help_target = nullptr;       // the window that owns the box
    size_t log_index = 0;
};

std::vector<int> buttons_of(UINT style)
{
    std::vector<int> buttons;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: buttons = {IDRETRY, IDCANCEL}; break;
    case MB_CANCELTRYCONTINUE: buttons = {IDCANCEL, IDTRYAGAIN, IDCONTINUE}; break;
    default: buttons = {IDOK}; break;
    }
    if (style & MB_HELP)
        buttons.push_back(IDHELP);
    return buttons;
}

bool has_button(const open_box& box, int id)
{
    return std::find(box.buttons.begin(), box.buttons.end(), id) != box.buttons.end();
}

// MB_DEFBUTTONn names the n-th button; one past the last falls back to the first.
int default_button(const open_box& box)
{
    size_t index = (box.request->style & MB_DEFMASK) >> 8;
    return index < box.buttons.size() ? box.buttons[index] : box.buttons.front();
}

// Esc presses Cancel, or OK in a box whose only button is OK; 0 = Esc does nothing.
int escape_button(const open_box& box)
{
    if (has_button(box, IDCANCEL))
        return IDCANCEL;
    if ((box.request->style & MB_TYPEMASK) == MB_OK)
        return IDOK;
    return 0;
}

// What a box returns when the test did not expect it: the answer that changes the least.
int unexpected_result(const open_box& box)
{
    for (int id : {IDCANCEL, IDNO, IDOK, IDABORT})
        if (has_button(box, id))
            return id;
    return box.buttons.front();
}

std::string describe(const box_request& request)
{
    return "caption \"" + request.caption + "\", text \"" + request.text + "\"";
}

void press_help(open_box& box)
{
    HELPINFO help = {};
    help.cbSize = sizeof(HELPINFO);
    help.iContextType = HELPINFO_WINDOW;
    help.dwContextId = box.request->context_help;
    GetCursorPos(&help.MousePos);
    plat_message_box_entry(box.log_index).help_presses++;
    if (box.request->help_callback)
        box.request->help_callback(&help);
    else if (box.help_target)
        SendMessageA(box.help_target, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

void check_expectations(const open_box& box, const plat_box_answer& answer)
{
    const box_request& request = *box.request;
    if (!answer.text_contains.empty() && request.text.find(answer.text_contains) == std::string::npos)
        plat_fail("message box %s: expected text containing \"%s\"", describe(request).c_str(),
                  answer.text_contains.c_str());
    if (!answer.caption_contains.empty() && request.caption.find(answer.caption_contains) == std::string::npos)
        plat_fail("message box %s: expected caption containing \"%s\"", describe(request).c_str(),
                  answer.caption_contains.c_str());
}

// The button an answer presses; 0 when it presses nothing (Esc in a Yes/No box).
int button_of_answer(const open_box& box, const plat_box_answer& answer)
{
    if (answer.key == plat_box_key::enter)
        return default_button(box);
    if (answer.key == plat_box_key::escape)
        return escape_button(box);
    return answer.result;
}

// Takes answers until one closes the box. Help presses and keys the box ignores leave it open.
int run_box(open_box& box)
{
    plat_box_answer answer;
    while (plat_take_box_answer(answer)) {
        check_expectations(box, answer);
        if (answer.help_first && has_button(box, IDHELP))
            press_help(box);
        int button = button_of_answer(box, answer);
        if (button == 0)
            continue;
        if (!has_button(box, button)) {
            plat_fail("message box %s has no button for the answer %d", describe(*box.request).c_str(), button);
            return unexpected_result(box);
        }
        if (button == IDHELP) {
            press_help(box);
            continue;
        }
        return button;
    }
    plat_fail("unexpected message box: %s", describe(*box.request).c_str());
    return unexpected_result(box);
}

// The windows a modal box disables: its owner's top-level window, or for a task-modal box
// without owner every enabled top-level window of the program.
BOOL CALLBACK collect_enabled(HWND window, LPARAM list)
{
    if (IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> windows_to_disable(HWND top_owner, UINT style)
{
    std::vector<HWND> windows;
    if (top_owner) {
        if (IsWindowEnabled(top_owner))
            windows.push_back(top_owner);
    } else if ((style & MB_MODEMASK) == MB_TASKMODAL) {
        EnumWindows(collect_enabled, reinterpret_cast<LPARAM>(&windows));
    }
    return windows;
}

void help_pressed_on_screen(void* box)
{
    press_help(*static_cast<open_box*>(box));
}

int run_box_on_screen(open_box& box)
{
    plat_screen_box screen;
    screen.owner = box.help_target;
    screen.text = box.request->text;
    screen.caption = box.request->caption;
    screen.style = box.request->style;
    screen.buttons = box.buttons;
    screen.default_button = default_button(box);
    screen.escape_button = escape_button(box);
    screen.help = help_pressed_on_screen;
    screen.help_context = &box;
    return plat_x11_message_box(screen);
}

int show_box(const box_request& request)
{
    if (request.owner && !IsWindow(request.owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    open_box box;
    box.request = &request;
    box.buttons = buttons_of(request.style);
    box.help_target = request.owner ? GetAncestor(request.owner, GA_ROOT) : nullptr;
    box.log_index = plat_log_message_box({request.owner, request.text, request.caption, request.style, 0, 0});

    std::vector<HWND> disabled = windows_to_disable(box.help_target, request.style);
    for (HWND window : disabled)
        EnableWindow(window, FALSE);
    bool on_screen = plat_x11_boxes_on_screen();
    int result = on_screen ? run_box_on_screen(box) : run_box(box);
    for (HWND window : disabled)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    if (on_screen && box.help_target && IsWindowVisible(box.help_target))
        SetActiveWindow(box.help_target);

    plat_message_box_entry(box.log_index).result = result;
    return result;
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    box_request request;
    request.owner = owner;
    request.text = text ? text : "";
    request.caption = caption ? caption : "Error"; // the platform's caption when none is given
    request.style = type;
    return show_box(request);
}

int MessageBoxExA(HWND owner, LPCSTR text, LPCSTR caption, UINT type, WORD)
{
    return MessageBoxA(owner, text, caption, type);
}

int MessageBoxIndirectA(LPCMSGBOXPARAMSA params)
{
    if (!params) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    box_request request;
    request.owner = params->hwndOwner;
    request.text = params->lpszText ? params->lpszText : "";
    request.caption = params->lpszCaption ? params->lpszCaption : "Error";
    request.style = params->dwStyle;
    request.context_help = params->dwContextHelpId;
    request.help_callback = params->lpfnMsgBoxCallback;
    return show_box(request);
}
