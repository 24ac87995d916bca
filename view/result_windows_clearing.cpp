#include "view/result_windows_clearing.h"

#include <strings.h>

#include <vector>

#include "core/frame_windows.h"
#include "platform/window.h"
#include "platform/windows.h"
#include "results/contour_cut_record.h"
#include "results/results_clearing.h"
#include "sheets/result_tables.h"
#include "view/model_view_window.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

constexpr int32_t class_name_size = 200;

// Windows to close are gathered first: destroying a child while enumerating changes the list.
std::vector<HWND>* closing = nullptr;

bool footing_sheet_caption(const char* caption)
{
    for (int32_t id : footing_result_tables)
        if (const result_grid_def* def = browser_table_for_id(id))
            if (def->window_name[0] && strcasecmp(def->window_name, caption) == 0)
                return true;
    return false;
}

void release_view_objects()
{
    if (!mdi_client_window)
        return;
    view_record* kept_view = current_view;
    EnumChildWindows(mdi_client_window, release_view_object_proc, 0);
    current_view = kept_view;
}

void close_result_windows(int32_t keep_footing_details)
{
    if (!mdi_client_window)
        return;
    view_record* kept_view = current_view;
    std::vector<HWND> windows;
    closing = &windows;
    EnumChildWindows(mdi_client_window, close_report_window_proc, keep_footing_details);
    closing = nullptr;
    for (HWND window : windows)
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    current_view = kept_view;
}

}  // namespace

BOOL CALLBACK release_view_object_proc(HWND window, LPARAM flag)
{
    char name[class_name_size + 1] = "";
    GetClassName(window, name, sizeof name);
    if (flag != 0 || strcasecmp(name, "Model View") != 0)
        return 1;
    view_record* view = view_of_window(window);
    if (!view || !view->contour_cut)
        return 1;
    // Its diagram windows and the pointer of the cut in work must not outlive it.
    close_contour_cut_windows(view->contour_cut);
    if (current_contour_cut == view->contour_cut)
        current_contour_cut = nullptr;
    view->contour_cut = free_view_object(static_cast<contour_cut*>(view->contour_cut));
    return 1;
}

bool closes_with_footing_results(const char* class_name, const char* caption, int32_t keep_footing_details)
{
    if (strcasecmp(class_name, "Footing Detail") == 0)
        return keep_footing_details == 0;
    return strcasecmp(class_name, "Browser Window") == 0 && footing_sheet_caption(caption);
}

BOOL CALLBACK close_report_window_proc(HWND window, LPARAM keep_footing_details)
{
    if (GetParent(window) != mdi_client_window)
        return 1;
    char name[class_name_size + 1] = "", caption[class_name_size + 1] = "";
    GetClassName(window, name, sizeof name);
    GetWindowText(window, caption, sizeof caption);
    if (closing && closes_with_footing_results(name, caption, static_cast<int32_t>(keep_footing_details)))
        closing->push_back(window);
    return 1;
}

void install_result_windows_clearing()
{
    release_view_objects_hook = release_view_objects;
    close_report_windows_hook = close_result_windows;
}
