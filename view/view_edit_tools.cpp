#include "view/view_edit_tools.h"

#include <iterator>
#include <string_view>

#include "analysis/dynamic_results.h"
#include "app/refresh_setting.h"
#include "app/save_check.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "platform/commctrl.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "tools/fnd_beam_tool.h"
#include "tools/fnd_slab_tool.h"
#include "tools/fnd_soil_region_tool.h"
#include "tools/fnd_tool_dialog.h"
#include "tools/tool_dialogs.h"
#include "tools/tool_page_memory.h"
#include "view/model_view_window.h"
#include "view/other_views_refresh.h"
#include "view/view_extent.h"
#include "view/view_helpers.h"
#include "view/view_mode_cancel.h"
#include "view/view_record.h"
#include "view/view_windows.h"
#include "walls/wall_panel_mesh_state.h"

int32_t edit_bar_origin_x = 0;
int32_t edit_bar_origin_y = 0;

namespace {

constexpr int32_t image_width = 18;
constexpr int32_t image_height = 17;
constexpr int32_t tooltip_request = -520;
constexpr int32_t grid_switch = 3601;
constexpr int32_t snap_switch = 3624;

// Set while the bar hands a command on to its model view, which must not hand it back.
bool passing_on = false;

constexpr edit_tool_button floor_buttons[] = {
    {4310, 0},  {4311, 1},  {4314, 2},  {4315, 3},  {16612, 15}, {4362, 4}, {4321, 5},
    {4372, 16}, {4322, 6},  {4323, 7},  {4324, 8},  {0, 0},      {4393, 31}, {4396, 36},
    {4325, 11}, {0, 0},     {3600, 12}, {3601, 13}, {3624, 14},
};
constexpr edit_tool_button frame3d_buttons[] = {
    {3602, 0},  {3608, 1},  {3598, 2},  {3628, 20}, {3613, 3},  {3614, 4},  {3605, 5},
    {3606, 6},  {3623, 7},  {3610, 8},  {3597, 21}, {0, 0},     {3615, 9},  {3616, 10},
    {3617, 11}, {3618, 12}, {3619, 13}, {3620, 14}, {4397, 22}, {3621, 15}, {0, 0},
    {3622, 16}, {0, 0},     {3600, 17}, {3601, 18}, {3624, 19},
};
constexpr edit_tool_button frame2d_buttons[] = {
    {3602, 0},  {3608, 1},  {3598, 2},  {3613, 3},  {3614, 4},  {3605, 5},  {3606, 6},
    {0, 0},     {3615, 9},  {3616, 10}, {3617, 11}, {3618, 12}, {3619, 13}, {3620, 14},
    {3621, 15}, {0, 0},     {3622, 16}, {0, 0},     {3600, 17}, {3601, 18}, {3624, 19},
};
constexpr edit_tool_button fnd_buttons[] = {
    {4301, 0},  {4256, 1},  {4303, 2},  {4302, 3},  {18015, 4}, {4304, 5},  {4306, 13},
    {18008, 6}, {18009, 7}, {18010, 8}, {18007, 9}, {3600, 10}, {3601, 11}, {3624, 12},
};

// Template for the 2D frame program or every other one.
const char* by_program(const char* other, const char* frame_2d)
{
    return product_variant == 1 ? frame_2d : other;
}

// The page that a memory names; none outside the family's pages.
template <size_t n>
const char* page(int32_t memory, const char* const (&pages)[n])
{
    return memory >= 0 && memory < static_cast<int32_t>(n) ? pages[memory] : nullptr;
}

int32_t floor_beams_of_view()
{
    if (!current_view || current_view->floor_index < 0 || current_view->floor_index >= floor_count)
        return 0;
    const floor_plan* floor = floor_plan_table[current_view->floor_index];
    return floor ? floor->beam_count : 0;
}

edit_tool_plan frame_plan(int32_t id)
{
    edit_tool_plan p;
    p.handled = true;
    p.start = tool_start::tool;
    p.parent = tool_parent::bar;
    const bool no_members = member_count <= 0, no_panels = wall_panel_count <= 0, no_plates = plate_count <= 0;
    const bool no_solids = solid_count <= 0;
    switch (id) {
    case 3597:
        p.refusal = no_panels ? "No Wall Panels defined, can't do Wall Panel Surface Loads yet!" : nullptr;
        p.dialog = "WALLLOADDLG";
        break;
    case 3598:
        p.start = tool_start::drawing_family;
        p.dialog = page(wall_panel_tool_page, {"DRAWWALLPANELDLG", "MODWALLPANELDLG"});
        p.parent = tool_parent::view;
        break;
    case 3599:
        p.refusal = no_panels ? "No Wall Panels defined, can't modify Wall Panel properties!" : nullptr;
        p.dialog = "MODWALLPANELDLG";
        break;
    case 3602: {
        p.start = tool_start::drawing_family;
        const char* const pages[] = {by_program("DRAWBEAMDLG", "DRAWBEAMDLG2D"), by_program("MODBEAMDLG", "MODBEAMDLG2D"),
                                     by_program("MODAISCDLG", "MODAISCDLG2D"), "SPLITMEMBERDLG", "MEMBERDETIALDLG"};
        p.dialog = page(member_tool_page, pages);
        break;
    }
    case 3603:
        p.refusal = no_members ? "No members defined, can't modify member parameters!" : nullptr;
        p.dialog = by_program("MODBEAMDLG", "MODBEAMDLG2D");
        break;
    case 3604:
        p.refusal = no_members ? "No members defined, can't set Member Design Parameters yet!" : nullptr;
        p.dialog = by_program("MODAISCDLG", "MODAISCDLG2D");
        break;
    case 3605:
        p.refusal = no_members && no_panels
                        ? "No members defined, can't do Member or Wall Panel Distributed Loads yet!" : nullptr;
        p.dialog = "NOPATDISTLOADDLG";
        break;
    case 3606:
        p.refusal = no_members && no_panels ? "No members defined, can't do Member or Wall Panel Point Loads yet!"
                                            : nullptr;
        p.dialog = "POINTLOADDLG";
        break;
    case 3607:
        p.refusal = no_members ? "No members defined, can't do Member Splitting yet!" : nullptr;
        p.dialog = "SPLITMEMBERDLG";
        break;
    case 3608: {
        p.start = tool_start::drawing_family;
        const char* const pages[] = {by_program("DRAWPLATEDLG", "DRAWPLATEDLG2D"),
                                     by_program("MODPLATEDLG", "MODPLATEDLG2D"), "MESHQUADDLG", "SPLITQUADDLG",
                                     "SPLITTRIDLG"};
        p.dialog = page(plate_tool_page, pages);
        p.parent = tool_parent::view;
        break;
    }
    case 3609:
        p.refusal = no_plates ? "No plates defined, can't modify plate properties!" : nullptr;
        p.dialog = by_program("MODPLATEDLG", "MODPLATEDLG2D");
        break;
    case 3610:
        p.refusal = no_plates ? "No Plates defined, can't do Surface Loads yet!" : nullptr;
        p.dialog = "SURFACELOADDLG";
        break;
    case 3611:
        p.refusal = no_plates ? "No plates defined, can't do Quadrilateral Submesh yet!" : nullptr;
        p.dialog = "SPLITQUADDLG";
        break;
    case 3612:
        p.refusal = no_plates ? "No plates defined, can't do Triangular Submesh yet!" : nullptr;
        p.dialog = "SPLITTRIDLG";
        break;
    case 3613:
        p.dialog = by_program("MODBOUNDDLG", "MODBOUNDDLG2D");
        p.parent = tool_parent::frame;
        break;
    case 3614:
        p.refusal = joint_count <= 0 ? "No joints defined, can't do Joint Loads yet!" : nullptr;
        p.dialog = "JOINTLOADDLG";
        p.parent = tool_parent::frame;
        break;
    case 3615: p.dialog = by_program("TRANSSEL_DLG_3D", "TRANSSEL_DLG_2D"); break;
    case 3616: p.dialog = by_program("RADIALSEL_DLG_3D", "RADIALSEL_DLG_2D"); break;
    case 3617: p.dialog = by_program("SCALE_DLG_3D", "SCALE_DLG_2D"); break;
    case 3618: p.dialog = by_program("TRANSCOPY_DLG_3D", "TRANSCOPY_DLG_2D"); break;
    case 3619: p.dialog = by_program("RADIALCOPY_DLG_3D", "RADIALCOPY_DLG_2D"); break;
    case 3620: p.dialog = by_program("MIRRORCOPY_DLG_3D", "MIRRORCOPY_DLG_2D"); break;
    case 3621: p.dialog = product_variant == 3 ? "FND_MERGE_DLG" : "MERGE_DLG"; break;
    case 3622:
        p.dialog = product_variant == 2 ? "DELETEDLG" : "DELETEDLG2D";
        p.parent = tool_parent::frame;
        break;
    case 3623:
        p.dialog = "DRAWAREADLG";
        p.parent = tool_parent::frame;
        break;
    case 3626:
        p.refusal = no_plates ? "No plates defined, can't perform extrusion!" : nullptr;
        p.dialog = "EXTRUDEDLG";
        p.parent = tool_parent::frame;
        break;
    case 3627:
        p.refusal = no_solids ? "No solids defined, can't do Solid Thermal Loads yet!" : nullptr;
        p.dialog = "SOLIDTHERMALLOADDLG";
        p.parent = tool_parent::frame;
        break;
    case 3628:
        p.start = tool_start::drawing_family;
        p.dialog = page(solid_tool_page, {"DRAWSOLIDDLG", "MODSOLIDDLG", "SUBMESHSOLIDDLG"});
        p.parent = tool_parent::view;
        break;
    case 3629:
        p.refusal = no_solids ? "No solids defined, can't modify solid properties!" : nullptr;
        p.dialog = "MODSOLIDDLG";
        break;
    case 4397: p.dialog = "COPYOFFSET_DLG_3D"; break;
    case 10500:
        p.start = tool_start::none;
        p.dialog = "IDD_DESCON";
        p.parent = tool_parent::frame;
        break;
    default: return {};
    }
    return p;
}

edit_tool_plan floor_plan_of(int32_t id)
{
    edit_tool_plan p;
    p.handled = true;
    p.start = tool_start::tool;
    p.parent = tool_parent::bar;
    const auto family = [&p] {
        p.second_confirm = true;
        p.command_again = true;
    };
    switch (id) {
    case 4310:
        family();
        p.dialog = page(column_tool_page, {"KZ_COLUMN_NEW", "KZ_COLUMN_MOD", "KZ_COLUMN_DESIGN", "KZ_COLUMN_DET"});
        break;
    case 4311:
        family();
        p.dialog = page(wall_tool_page, {"KZ_WALL_NEW", "KZ_WALL_MOD"});
        break;
    case 4312:
    case 4313:
        p.start = tool_start::confirm_only;
        p.parent = tool_parent::none;
        break;
    case 4314:
        family();
        p.dialog = page(floor_beam_tool_page, {"KZ_MEMBER_NEW", "KZ_MEMBER_MOD_PROP", "KZ_MEMBER_MOD_DESIGN",
                                               "KZ_MEMBER_CANT", "KZ_MEMBER_DET"});
        break;
    case 4315:
        p.second_confirm = true;
        p.dialog = "KZ_MEMBER_GEN";
        break;
    case 4321:
        family();
        p.dialog = page(deck_tool_page, {"KZDECKASSIGNDLG", "KZDECKMODDLG"});
        p.parent = tool_parent::frame;
        break;
    case 4322:
        family();
        p.dialog = page(area_load_tool_page, {"KZAREALOADDLG", "KZAREALOADMODDLG"});
        p.parent = tool_parent::frame;
        break;
    case 4323: case 4324: case 4325:
        p.second_confirm = true;
        p.dialog = id == 4323 ? "KZLINELOADDLG" : id == 4324 ? "KZPOINTLOADDLG" : "KZDELETEDLG";
        p.parent = tool_parent::frame;
        break;
    case 4326:
        p.refusal = floor_beams_of_view() <= 0 ? "No members defined, can't do Member Splitting yet!" : nullptr;
        p.dialog = "KZSPLITMEMBERDLG";
        break;
    case 4362:
        family();
        p.dialog = page(perimeter_tool_page, {"CREATESLABDLG", "MODIFYSLABDLG"});
        p.parent = tool_parent::view;
        break;
    case 4372:
        family();
        p.dialog = page(diaphragm_tool_page, {"CREATEDIAPHRAGMREGIONDLG", "MODIFYDIAPHRAGMREGIONDLG"});
        p.parent = tool_parent::view;
        break;
    case 4390: case 4391: case 4392: case 4393: case 4394: case 4395: case 4396: {
        const char* const names[] = {"TRANSSEL_DLG_KZ",   "RADIALSEL_DLG_KZ",   "SCALE_DLG_KZ",     "TRANSCOPY_DLG_KZ",
                                     "RADIALCOPY_DLG_KZ", "MIRRORCOPY_DLG_KZ", "COPYOFFSET_DLG_KZ"};
        p.dialog = names[id - 4390];
        break;
    }
    case 16612:
        p.dialog = elevation_tool_page == 0 ? "ELEVATE_SLOPE_DLG_KZ" : "ELEVATE_JOINTS_DLG_KZ";
        p.parent = elevation_tool_page == 0 ? tool_parent::frame : tool_parent::bar;
        break;
    case 16613: p.parent = tool_parent::none; break;
    default: return {};
    }
    return p;
}

edit_tool_plan fnd_plan(int32_t id)
{
    edit_tool_plan p;
    p.handled = true;
    p.start = tool_start::tool;
    p.parent = tool_parent::bar;
    const auto family = [&p] {
        p.second_confirm = true;
        p.command_again = true;
    };
    switch (id) {
    case 4256:
        p.start = tool_start::confirm_only;
        p.dialog = "CIRSLABGENERATE_DIALOG";
        p.modal = true;
        break;
    case 4301: family(); p.dialog = page(slab_tool_memory.tab, {"FND_SLAB_NEW", "FND_SLAB_MOD"}); break;
    case 4302: family(); p.dialog = page(soil_region_tool_memory.tab, {"FND_SPRING_NEW", "FND_SPRING_MOD"}); break;
    case 4303: family(); p.dialog = page(beam_tool_memory.tab, {"FND_BEAM_NEW", "FND_BEAM_MOD"}); break;
    case 4304: family(); p.dialog = page(pedestal_tool_page, {"FND_PED_NEW", "FND_PED_MOD"}); break;
    case 4305:
        p.refusal = fnd_pedestal_count <= 0 ? "No pedestal defined, can't modify pedestal properties!" : nullptr;
        p.dialog = "FND_PED_MOD";
        break;
    case 4306:
        family();
        p.dialog = page(retaining_wall_tool_page, {"FND_RETAINWALL_NEW", "FND_RETAINWALL_MOD"});
        break;
    case 4307:
        p.refusal = fnd_retaining_wall_count <= 0 ? "No retaining wall defined, can't modify wall properties!" : nullptr;
        p.dialog = "FND_RETAINWALL_MOD";
        break;
    case 18007:
        p.second_confirm = true;
        p.refusal = fnd_point_count <= 0 && free_design_cuts.empty() && fnd_strip_count <= 0
                        ? "No items defined, can't open delete items dialog!" : nullptr;
        p.dialog = "FNDDELETEDLG";
        p.parent = tool_parent::frame;
        break;
    case 18008: case 18009: case 18010:
        p.second_confirm = true;
        p.dialog = id == 18008 ? "FNDPOINTLOADDLG" : id == 18009 ? "FNDLINELOADDLG" : "FNDAREALOADDLG";
        p.parent = tool_parent::frame;
        break;
    case 18015:
        p.dialog = "MODFNDSUPPORT";
        p.parent = tool_parent::frame;
        break;
    case 30111:
        p.refusal = fnd_slab_count <= 0 ? "No slab defined, can't modify slab properties!" : nullptr;
        p.dialog = "FND_SLAB_MOD";
        break;
    case 30112:
        p.refusal = fnd_beam_count <= 0 ? "No beam defined, can't modify beam properties!" : nullptr;
        p.dialog = "FND_BEAM_MOD";
        break;
    case 30113:
        p.refusal = fnd_soil_region_count <= 0 ? "No soil regions defined, can't modify soil region properties!"
                                               : nullptr;
        p.dialog = "FND_SPRING_MOD";
        break;
    case 30117:
        p.start = tool_start::tool_unasked;
        p.refusal = fnd_strip_count <= 0 ? "No design strips defined, can't modify design strip properties!" : nullptr;
        p.dialog = "FND_DESIGN_STRIP_MOD";
        break;
    case 30300:
        p.start = tool_start::tool_unasked;
        family();
        p.dialog = page(design_strip_tool_page, {"FND_DESIGN_STRIP", "FND_DESIGN_STRIP_MOD"});
        break;
    default: return {};
    }
    return p;
}

edit_tool_plan grid_plan(int32_t id)
{
    edit_tool_plan p;
    p.handled = true;
    if (id != 3600)
        return p;  // the grid and snap switches
    p.modal = true;
    p.parent = tool_parent::bar;
    if (grid_tool_page == 0) {
        p.dialog = product_variant == 0 || product_variant == 3 ? "DRAWGRIDDLGKZ" : by_program("DRAWGRIDDLG", "DRAWGRIDDLG2D");
    } else if (grid_tool_page == 1) {
        const char* const names[] = {"SNAPDLG", "SNAPDLG2D", "SNAPDLG3D", "SNAPDLGFND"};
        p.dialog = product_variant >= 0 && product_variant <= 3 ? names[product_variant] : nullptr;
        if (product_variant == 3)
            p.parent = tool_parent::view;
    }
    return p;
}

// The tool dialogs whose own tools are built: the foundation slab, soil region and beam tools.
bool open_fnd_tool_page(const char* name)
{
    const struct {
        const char* name;
        const fnd_tool_kind* tool;
        int32_t tab;
    } pages[] = {{"FND_SLAB_NEW", &slab_tool, 0},        {"FND_SLAB_MOD", &slab_tool, 1},
                 {"FND_SPRING_NEW", &soil_region_tool, 0}, {"FND_SPRING_MOD", &soil_region_tool, 1},
                 {"FND_BEAM_NEW", &beam_tool, 0},        {"FND_BEAM_MOD", &beam_tool, 1}};
    for (const auto& entry : pages)
        if (std::string_view(entry.name) == name) {
            open_tool_tab(*entry.tool, entry.tab);
            return true;
        }
    return false;
}

// The least a tool dialog of another subsystem does until its own procedure exists: it opens on
// its template and closes on OK or Cancel.
INT_PTR CALLBACK plain_tool_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        if (dialog == tool_dialog) {
            close_tool_dialog(dialog);
            tool_dialog = nullptr;
        } else {
            EndDialog(dialog, LOWORD(wparam) == IDOK ? 1 : 0);
        }
        return TRUE;
    }
    return FALSE;
}

HWND parent_window(tool_parent parent, HWND bar)
{
    switch (parent) {
    case tool_parent::bar: return bar;
    case tool_parent::view: return active_mdi_child();
    case tool_parent::frame: return main_window;
    default: return nullptr;
    }
}

// Opens a modeless page as the current tool dialog, or runs a modal one; the modal result.
INT_PTR open_tool_page(const edit_tool_plan& plan, HWND bar)
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    HWND parent = parent_window(plan.parent, bar);
    if (plan.modal)
        return DialogBoxParam(instance, plan.dialog, parent, plain_tool_dialog_proc, 0);
    if (!open_fnd_tool_page(plan.dialog)) {
        if (HWND dialog = CreateDialogParam(instance, plan.dialog, parent, plain_tool_dialog_proc, 0))
            tool_dialog = dialog;
    }
    return 0;
}

void press(const view_record& view, int32_t id, bool pressed)
{
    if (view.edit_toolbar)
        SendMessage(view.edit_toolbar, TB_PRESSBUTTON, id, pressed ? TRUE : FALSE);
}

void refresh_sequence()
{
    if (immediate_refresh)
        refresh_other_views();
    view_model_extent(0, 1.0);
    if (HWND client = GetDlgItem(active_mdi_child(), view_client_control)) {
        update_view_scrollbars(client);
        redraw_view(client);
    }
}

void grid_switch_command(view_record& view)
{
    if (view.grid_shown) {
        view.grid_shown = 0;
        press(view, grid_switch, false);
        refresh_sequence();
        return;
    }
    view.grid_shown = 1;
    const int32_t points = product_variant == 3 ? fnd_point_count : joint_count;
    if (points >= 2) {
        // The view fits itself to the model when it refreshes.
        if (HWND child = active_mdi_child())
            SendMessage(child, view_refresh_message, 0, 0);
        press(view, grid_switch, true);
        return;
    }
    view_model_extent(1, 1.0);
    press(view, grid_switch, true);
    refresh_sequence();
}

void grid_dialog_command(HWND bar, view_record& view, const edit_tool_plan& plan)
{
    view.tool_command = 3600;
    if (!plan.dialog)
        return;
    const INT_PTR result = open_tool_page(plan, bar);
    // A template that could not be opened answers -1: that is no acceptance.
    if (grid_tool_page != 0 || result <= 0)
        return;
    view.grid_shown = 1;
    view_model_extent(1, 1.0);
    press(view, grid_switch, true);
    refresh_sequence();
}

// The common tool start; false when the user kept the results.
bool start_tool(view_record& view, int32_t id, bool ask)
{
    view.tool_command = id;
    if (ask && !confirm_clear_results(0))
        return false;
    close_tool_dialog(tool_dialog);
    tool_dialog = nullptr;
    view.edit_tool = view.edit_box_state = 0;
    model_saved = 0;
    cancel_drawing_modes(view);
    return true;
}

// What the drawing families do after the results question.
void settle_for_drawing(view_record& view, int32_t id)
{
    wall_panel_mesh_current = 0;
    if (dynamic_results_present)
        clear_dynamic_results(0);
    cancel_drawing_modes(view);
    close_tool_dialog(tool_dialog);
    tool_dialog = nullptr;
    view.edit_tool = view.edit_box_state = 0;
    view.tool_command = id;
}

// Runs a listed command; false when it goes on to the model view after all.
bool run_command(HWND bar, view_record& view, int32_t id, const edit_tool_plan& plan)
{
    if (id == grid_switch) {
        grid_switch_command(view);
        return true;
    }
    if (id == snap_switch) {
        view.universal_snap_on = view.universal_snap_on ? 0 : 1;
        press(view, snap_switch, view.universal_snap_on != 0);
        return true;
    }
    if (id == 3600) {
        grid_dialog_command(bar, view, plan);
        return true;
    }
    switch (plan.start) {
    case tool_start::tool:
    case tool_start::tool_unasked:
        if (!start_tool(view, id, plan.start == tool_start::tool))
            return true;
        break;
    case tool_start::drawing_family:
        if (!confirm_clear_results(0))
            return true;
        settle_for_drawing(view, id);
        break;
    case tool_start::confirm_only:
        if (!confirm_clear_results(0))
            return true;
        cancel_drawing_modes(view);
        if (id == 4312 || id == 4313) {
            MessageBox(mdi_client_window, "Move or Copy Selected Not Hooked Up Yet", "", MB_OK);
            return true;
        }
        view.tool_command = id;
        break;
    case tool_start::none: break;
    }
    if (id == 16613)
        return false;
    if (id == 3603)
        wall_panel_mesh_current = 0;
    if (id == 3623) {
        if (dynamic_results_present)
            clear_dynamic_results(0);
        cancel_drawing_modes(view);
    }
    if (plan.refusal) {
        MessageBox(mdi_client_window, plan.refusal, "", MB_OK | MB_ICONWARNING);
        return true;
    }
    if (id == 4315) {
        if (!confirm_clear_results(0))
            return true;
        settle_for_drawing(view, id);
    } else if (plan.second_confirm) {
        if (!confirm_clear_results(0))
            return true;
        cancel_drawing_modes(view);
    }
    if (plan.command_again)
        view.tool_command = id;
    if (plan.dialog) {
        open_tool_page(plan, bar);
        if (id == 4256)
            view.edit_tool = 0;
    }
    return true;
}

void create_bar(HWND window)
{
    int32_t count = 0;
    const edit_tool_button* table = edit_tool_buttons(product_variant, &count);
    TBBUTTON buttons[32] = {};
    int32_t images = 0;
    for (int32_t i = 0; i < count; ++i) {
        buttons[i].idCommand = table[i].command;
        buttons[i].iBitmap = table[i].image;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = table[i].command ? TBSTYLE_BUTTON : TBSTYLE_SEP;
        if (table[i].image + 1 > images)
            images = table[i].image + 1;
    }
    HINSTANCE instance = GetModuleHandle(nullptr);
    HWND toolbar = CreateToolbarEx(window, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS,
                                   edit_toolbar_control, images, instance, edit_tool_bitmap(product_variant), buttons,
                                   count, 0, 0, image_width, image_height, sizeof(TBBUTTON));
    view_record* view = view_of_window(GetParent(window));
    if (!toolbar || !view)
        return;
    view->edit_toolbar = toolbar;
    if (view->universal_snap_on)
        SendMessage(toolbar, TB_PRESSBUTTON, snap_switch, TRUE);
    if (view->grid_shown)
        SendMessage(toolbar, TB_PRESSBUTTON, grid_switch, TRUE);
    SetClassLongPtr(toolbar, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(instance, "HANDCURSOR")));
}

// Returns true when the command went no further than the bar.
bool on_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    const int32_t id = LOWORD(wparam);
    HWND parent = GetParent(window);
    view_record* view = view_of_window(parent);
    if (!view)
        return false;
    if (product_variant == 0 && view->floor_index >= floor_count) {
        // A view of all floors draws nothing.
        cancel_drawing_modes(*view);
        return true;
    }
    set_status_text(0, " ");
    char help[200] = "";
    if (LoadString(GetModuleHandle(nullptr), id, help, sizeof help) > 0)
        set_status_text(0, help);
    RECT r;
    GetWindowRect(window, &r);
    edit_bar_origin_x = r.left;
    edit_bar_origin_y = r.top;
    const edit_tool_plan plan = plan_edit_tool(id);
    if (plan.handled && run_command(window, *view, id, plan))
        return true;
    passing_on = true;
    SendMessage(parent, WM_COMMAND, wparam, lparam);
    passing_on = false;
    return true;
}

}  // namespace

const edit_tool_button* edit_tool_buttons(int32_t variant, int32_t* count)
{
    switch (variant) {
    case 0: *count = static_cast<int32_t>(std::size(floor_buttons)); return floor_buttons;
    case 1: *count = static_cast<int32_t>(std::size(frame2d_buttons)); return frame2d_buttons;
    case 2: *count = static_cast<int32_t>(std::size(frame3d_buttons)); return frame3d_buttons;
    default: *count = static_cast<int32_t>(std::size(fnd_buttons)); return fnd_buttons;
    }
}

int32_t edit_tool_bitmap(int32_t variant)
{
    switch (variant) {
    case 0: return 838;
    case 1: case 2: return 836;
    default: return 839;
    }
}

edit_tool_plan plan_edit_tool(int32_t id)
{
    if (id == 3600 || id == grid_switch || id == snap_switch)
        return grid_plan(id);
    edit_tool_plan p = frame_plan(id);
    if (!p.handled)
        p = floor_plan_of(id);
    if (!p.handled)
        p = fnd_plan(id);
    return p;
}

bool is_edit_tool_command(int32_t id)
{
    return plan_edit_tool(id).handled;
}

bool route_to_edit_tools(HWND model_view, WPARAM wparam, LPARAM lparam)
{
    const int32_t id = LOWORD(wparam);
    view_record* view = view_of_window(model_view);
    if (passing_on || !view || !is_edit_tool_command(id))
        return false;
    // A tool command the bar hands back while it is being routed ends here.
    static bool routing = false;
    if (routing)
        return true;
    if (!view->edit_tools_shown) {
        // The floor program offers the tools only on a real floor, not on "Full Model".
        if (product_variant == 0 && (view->floor_index < 0 || view->floor_index >= floor_count))
            return true;
        show_edit_tools(model_view, *view);
    }
    HWND bar = GetDlgItem(model_view, edit_tools_child_id);
    if (!bar)
        return false;
    routing = true;
    SendMessage(bar, WM_COMMAND, wparam, lparam);
    routing = false;
    return true;
}

LRESULT CALLBACK view_edit_tools_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    current_view_scope scope(GetParent(window));
    switch (message) {
    case WM_CREATE:
        create_bar(window);
        break;
    case WM_NOTIFY: {
        NMHDR* header = reinterpret_cast<NMHDR*>(lparam);
        if (header && static_cast<int32_t>(header->code) == tooltip_request) {
            NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(lparam);
            info->hinst = GetModuleHandle(nullptr);
            info->lpszText = MAKEINTRESOURCE(header->idFrom);
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        on_command(window, wparam, lparam);
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}
