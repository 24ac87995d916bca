// What the on-screen common dialogs share: when they are used, their plans and how they run.
#include "platform/x11_common_dialogs.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/windows.h"
#include "platform/x11_message_box.h"

#include <algorithm>

bool plat_x11_common_dialogs_on_screen()
{
    // The same condition as message boxes: the presenter is on and no test kit answers.
    return plat_x11_boxes_on_screen();
}

void plat_plan_item(plat_dialog_plan& plan, const char* class_name, const std::string& text, int id, DWORD style,
                    int x, int y, int cx, int cy)
{
    plat_dialog_item_plan item;
    item.class_name = class_name;
    item.text = text;
    item.id = id;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = static_cast<short>(x);
    item.y = static_cast<short>(y);
    item.cx = static_cast<short>(cx);
    item.cy = static_cast<short>(cy);
    plan.items.push_back(item);
}

plat_dialog_plan plat_common_dialog_plan(const std::string& caption, int cx, int cy)
{
    plat_dialog_plan plan;
    plan.name = "#CommonDialog";
    plan.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    plan.caption = caption;
    plan.font_size = 8;
    plan.font_face = "MS Sans Serif";
    plan.cx = static_cast<short>(cx);
    plan.cy = static_cast<short>(cy);
    return plan;
}

void plat_centre_dialog(HWND dialog, HWND owner)
{
    RECT frame{};
    GetWindowRect(dialog, &frame);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT over = area;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &over);
    POINT at{(over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2};
    at.x = std::max(area.left, std::min(at.x, area.right - width));
    at.y = std::max(area.top, std::min(at.y, area.bottom - height));
    SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

plat_screen_result plat_run_common_dialog(const plat_dialog_plan& plan, HWND owner, DLGPROC proc, LPARAM param)
{
    HWND top = owner && IsWindow(owner) ? GetAncestor(owner, GA_ROOT) : nullptr;
    HWND dialog = plat_create_dialog(GetModuleHandle(nullptr), plan, top, proc, param, true);
    if (!dialog)
        return plat_screen_result::failed;
    plat_centre_dialog(dialog, top);
    INT_PTR result = plat_run_modal_dialog(dialog, top);
    return result == IDOK ? plat_screen_result::ok : result < 0 ? plat_screen_result::failed : plat_screen_result::cancelled;
}
