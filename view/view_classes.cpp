#include "view/view_classes.h"

#include "app/main_frame.h"
#include "analysis/fnd_plan_outlines.h"
#include "app/progress_dialogs.h"
#include "core/product_variant.h"
#include "platform/gdi.h"
#include "reports/detail_window.h"
#include "reports/footing_detail_window.h"
#include "sheets/grid_window.h"
#include "sheets/results_browser.h"
#include "view/companion_windows.h"
#include "view/diaphragm_report_window.h"
#include "view/model_view_window.h"
#include "view/plan_view_flags.h"
#include "view/view_client.h"
#include "view/view_edit_tools.h"
#include "view/view_helpers.h"
#include "view/view_select_bar.h"

#include <iterator>

namespace {

enum class icon_kind { none, product, wall };
enum class cursor_kind { none, arrow, grid };
enum class background_kind { light_grey, white, grey_192 };

struct class_entry {
    const char* name;
    WNDPROC proc;
    UINT style;
    int32_t extra_bytes;
    icon_kind icon;
    cursor_kind cursor;
    background_kind background;
};

constexpr UINT redraw = CS_HREDRAW | CS_VREDRAW;
constexpr UINT dblclk = CS_DBLCLKS;

// Registered only at start-up: the frame and the windows that keep the start-up icon. The frame's
// menu is added where the group is registered.
const class_entry frame_group[] = {
    {"VexaMainWin", main_frame_proc, redraw, 0, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"View Select", view_select_proc, 0, 4, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"Status Area", status_area_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::light_grey},
    {"Grid Window", grid_window_proc, dblclk, 4, icon_kind::product, cursor_kind::grid, background_kind::grey_192},
    {"Dialog Grid Window", dialog_grid_proc, dblclk, 4, icon_kind::product, cursor_kind::grid,
     background_kind::grey_192},
    {"Browser Window", browser_window_proc, dblclk, 4, icon_kind::product, cursor_kind::grid,
     background_kind::grey_192},
};

// Registered at start-up and again at every product switch, so that new windows carry the
// running product's icon.
const class_entry view_group[] = {
    {"Model View", model_view_proc, 0, 4, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"Model Animation", animation_frame_proc, 0, 4, icon_kind::product, cursor_kind::arrow,
     background_kind::light_grey},
    {"View Client", view_client_proc, dblclk, 4, icon_kind::product, cursor_kind::none, background_kind::white},
    {"Animation Client", animation_client_proc, dblclk, 4, icon_kind::product, cursor_kind::none,
     background_kind::white},
    {"Moving Load Animation", moving_load_animation_proc, 0, 4, icon_kind::product, cursor_kind::arrow,
     background_kind::light_grey},
    {"Moving Load Animation Client", moving_load_client_proc, dblclk, 4, icon_kind::product, cursor_kind::none,
     background_kind::white},
    {"View Edit Tools", view_edit_tools_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::light_grey},
    {"View Axes", view_axes_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Member Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Plate Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Solid Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Wall Panel Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Footing Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Pile Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Wall Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Clip Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Area Deck Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Diaphragm Type Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Plot Info Legend", legend_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Beam Detail", detail_frame_proc, 0, 4, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"Beam Detail Client", detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Column Stack Detail", column_stack_detail_proc, 0, 4, icon_kind::product, cursor_kind::arrow,
     background_kind::light_grey},
    {"Column Stack Detail Client", column_stack_detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"cStack Select", column_stack_select_proc, 0, 4, icon_kind::product, cursor_kind::arrow,
     background_kind::light_grey},
    {"Wind Detail Client", wind_detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"Seismic Detail Client", seismic_detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"Notional Detail Client", notional_detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"Detail Expand", expand_frame_proc, 0, 4, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"Detail Expand Client", expand_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow, background_kind::white},
    {"Tripartite Client", tripartite_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"SpectraSingle Client", spectra_single_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"Footing Detail", footing_detail_proc, 0, 4, icon_kind::product, cursor_kind::arrow,
     background_kind::light_grey},
    {"FootDetailClient", footing_detail_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
    {"Temp Window", temp_window_proc, 0, 4, icon_kind::product, cursor_kind::arrow, background_kind::light_grey},
    {"Wall Panel View", wall_panel_view_proc, 0, 4, icon_kind::wall, cursor_kind::arrow,
     background_kind::light_grey},
    {"Wall Panel View Client", wall_panel_view_client_proc, dblclk, 4, icon_kind::wall, cursor_kind::none,
     background_kind::white},
    {"Wall Panel Detail", wall_panel_detail_proc, 0, 4, icon_kind::wall, cursor_kind::arrow,
     background_kind::light_grey},
    {"Wall Panel Result Client", wall_panel_result_client_proc, dblclk, 4, icon_kind::wall, cursor_kind::none,
     background_kind::white},
    {"Diaphragm Report", diaphragm_report_proc, 0, 4, icon_kind::wall, cursor_kind::arrow,
     background_kind::light_grey},
    {"Diaphragm Report Client", diaphragm_report_client_proc, 0, 4, icon_kind::none, cursor_kind::arrow,
     background_kind::white},
};

const char* product_icon_name()
{
    switch (product_variant) {
    case 0: return "KAZMIRAICON";
    case 3: return "GRUNDOICON";
    }
    return "TELLARICON";
}

// The wall windows belong to the frame programs' wall editor: the floor program's icon in the
// floor program, the frame programs' everywhere else, the foundation program included.
const char* wall_icon_name() { return product_variant == 0 ? "KAZMIRAICON" : "TELLARICON"; }

const char* variant_menu()
{
    switch (product_variant) {
    case 0: return "MAIN_KAZMIRA_MENU";
    case 3: return "MAIN_GRUNDO_MENU";
    }
    return "MAIN_TELLAR_MENU";
}

HBRUSH grey_192_brush()
{
    static HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    return brush;
}

// Registers one group in table order and stops at the first failure. One class record is carried
// through the group: an entry without an icon keeps the icon of the entry before it.
bool register_group(const class_entry* entries, size_t count, bool frame)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    WNDCLASS window_class = {};
    window_class.hInstance = instance;
    for (size_t i = 0; i < count; ++i) {
        const class_entry& e = entries[i];
        window_class.style = e.style;
        window_class.lpfnWndProc = e.proc;
        window_class.cbClsExtra = 0;
        window_class.cbWndExtra = e.extra_bytes;
        if (e.icon == icon_kind::product)
            window_class.hIcon = LoadIcon(instance, product_icon_name());
        else if (e.icon == icon_kind::wall)
            window_class.hIcon = LoadIcon(instance, wall_icon_name());
        switch (e.cursor) {
        case cursor_kind::none: window_class.hCursor = nullptr; break;
        case cursor_kind::arrow: window_class.hCursor = LoadCursor(nullptr, IDC_ARROW); break;
        case cursor_kind::grid: window_class.hCursor = LoadCursor(instance, "GRIDCURSOR"); break;
        }
        switch (e.background) {
        case background_kind::light_grey: window_class.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH); break;
        case background_kind::white: window_class.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH); break;
        case background_kind::grey_192: window_class.hbrBackground = grey_192_brush(); break;
        }
        // Only the frame has a menu; a menu resource that is not there leaves the frame without one.
        window_class.lpszMenuName = nullptr;
        if (frame && i == 0 && FindResource(instance, variant_menu(), RT_MENU))
            window_class.lpszMenuName = variant_menu();
        window_class.lpszClassName = e.name;
        if (!RegisterClass(&window_class))
            return false;
    }
    return true;
}

} // namespace

int32_t register_view_classes(int32_t again)
{
    // The foundation plan outlines read what the current view shows and selects.
    current_plan_view = read_plan_view_flags;
    HINSTANCE instance = GetModuleHandle(nullptr);
    if (again) {
        for (const class_entry& e : view_group)
            UnregisterClass(e.name, instance);
    } else if (!register_group(frame_group, std::size(frame_group), true)) {
        return 0;
    }
    return register_group(view_group, std::size(view_group), false) ? 1 : 0;
}
