#include "view/item_details.h"

#include "reports/footing_detail_window.h"

#include <cstdio>
#include <cstring>

#include "analysis/frame_solution_state.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "design/design_all_footings.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/property_sheet.h"
#include "platform/windows.h"
#include "reports/detail_window.h"
#include "view/diaphragm_report_window.h"
#include "view/item_info_pages.h"
#include "view/model_view_window.h"
#include "view/view_pick.h"
#include "view/view_record.h"

int32_t info_joint = 0, info_member = 0, info_plate = 0, info_solid = 0;
int32_t joint_info_page = 0, member_info_page = 0, plate_info_page = 0, solid_info_page = 0;
int32_t detail_item = 0;
int32_t detail_kind = 0;
int32_t detail_floor = 0;
int32_t detail_is_column = 0;
int32_t diaphragm_report_item = 0;

namespace {

constexpr int32_t floor_program = 0, frame_2d = 1, frame_3d = 2, foundation = 3;
constexpr int32_t member_included = 0x10;

struct info_page_kind {
    const char* name;
    DLGPROC proc;
};

const info_page_kind joint_2d_pages[] = {{"JOINTINPUTDLG_2D", joint_dialog}};
const info_page_kind joint_3d_pages[] = {{"JOINTINPUTDLG", joint_dialog}};
const info_page_kind fnd_point_pages[] = {{"FNDPOINTINPUTDLG", fnd_point_page_proc}};
// The 2D sheet stops before "Detailing".
const info_page_kind member_pages[] = {{"MEMBERGENDLG", member_general_page_proc},
                                       {"MEMBERRELEASEDLG", member_release_page_proc},
                                       {"MEMBERPROPSDLG", member_props_page_proc},
                                       {"MEMBERDESIGNDLG", member_design_page_proc},
                                       {"MEMBERDETAILINGDLG", member_detailing_page_proc}};
const info_page_kind plate_pages[] = {{"PLATEINPUTDLG", plate_input_page_proc},
                                      {"PLATERELEASEDLG", plate_release_page_proc}};
const info_page_kind solid_pages[] = {{"SOLIDINPUTDLG", solid_input_page_proc}};

bool frame_program() { return product_variant == frame_2d || product_variant == frame_3d; }

bool floor_shown(const view_record& v)
{
    return v.floor_index >= 0 && v.floor_index < floor_count && v.floor_index < floor_table_capacity &&
           floor_plan_table[v.floor_index];
}

// A label field as text of its own (the tables' fields need not end in a terminator).
void copy_label(char* out, size_t size, const char* field, size_t field_size, bool trim)
{
    const size_t n = field_size < size - 1 ? field_size : size - 1;
    std::memcpy(out, field, n);
    out[n] = 0;
    if (trim)
        trim_right(out);
}

void run_info_sheet(HWND client, const info_page_kind* kinds, int32_t count, int32_t start, const char* what,
                    const char* label)
{
    PROPSHEETPAGE pages[5] = {};
    for (int32_t i = 0; i < count; ++i) {
        pages[i].dwSize = sizeof(PROPSHEETPAGE);
        pages[i].dwFlags = PSP_HASHELP;
        pages[i].hInstance = GetModuleHandle(nullptr);
        pages[i].pszTemplate = kinds[i].name;
        pages[i].pfnDlgProc = kinds[i].proc;
        pages[i].lParam = i;
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, " Information for %s %s ", what, label);
    PROPSHEETHEADER header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = client;
    header.hInstance = GetModuleHandle(nullptr);
    header.pszCaption = caption;
    header.nPages = count;
    header.nStartPage = start >= 0 && start < count ? start : 0;
    header.ppsp = pages;
    PropertySheet(&header);
}

// The sheet of a picked item; false when the program has none for the kind.
bool open_info_sheet(HWND client, int32_t number, int32_t kind)
{
    char label[label_size + 1] = "";
    if (product_variant == foundation) {
        if (kind != pick_kind_joint || number >= fnd_point_count)
            return false;
        info_joint = number;
        copy_label(label, sizeof label, fnd_points[number].label, sizeof fnd_points[number].label, true);
        run_info_sheet(client, fnd_point_pages, 1, joint_info_page, "Point", label);
        return true;
    }
    if (!frame_program())
        return false;
    const bool two_d = product_variant == frame_2d;
    switch (kind) {
    case pick_kind_joint:
        if (!node_label || number >= joint_count)
            return false;
        info_joint = number;
        copy_label(label, sizeof label, node_label[number], sizeof node_label[number], false);
        run_info_sheet(client, two_d ? joint_2d_pages : joint_3d_pages, 1, joint_info_page, "Joint", label);
        return true;
    case pick_kind_member:
        if (!bm_data || number >= member_count)
            return false;
        info_member = number;
        member_sheet_changed[0] = member_sheet_changed[1] = 0;
        copy_label(label, sizeof label, bm_data[number].label, sizeof bm_data[number].label, false);
        run_info_sheet(client, member_pages, two_d ? 4 : 5, member_info_page, "Member", label);
        return true;
    case pick_kind_plate:
        if (!plate_data || number >= plate_count)
            return false;
        info_plate = number;
        plate_sheet_changed = 0;
        copy_label(label, sizeof label, plate_data[number].label, sizeof plate_data[number].label, false);
        run_info_sheet(client, plate_pages, 2, plate_info_page, "Plate", label);
        return true;
    case pick_kind_solid:
        if (!solid_data || number >= solid_count)
            return false;
        info_solid = number;
        copy_label(label, sizeof label, solid_data[number].label, sizeof solid_data[number].label, false);
        run_info_sheet(client, solid_pages, 1, solid_info_page, "Solid", label);
        return true;
    }
    return false;
}

HWND open_member_detail(int32_t member, int32_t floor, int32_t is_column)
{
    detail_item = member;
    detail_floor = floor;
    detail_is_column = is_column;
    detail_target.index = member;
    detail_target.member_kind = is_column;
    detail_target.floor = floor;
    detail_target.preferred_lc = -1;
    return open_detail_window();
}

// Frame programs: the member's detail, or the refusal for an excluded member (false: the click
// goes on).
bool frame_member_detail(int32_t member)
{
    if (!bm_data || member >= member_count)
        return false;
    if (bm_data[member].member_flags & member_included) {
        open_member_detail(member, 0, 0);
        return true;
    }
    char label[label_size + 1];
    copy_label(label, sizeof label, bm_data[member].label, sizeof bm_data[member].label, true);
    char text[120];
    std::snprintf(text, sizeof text, "Member %s is Excluded.  The Detail Report cannot be Displayed", label);
    MessageBox(mdi_client_window, text, "Detail Report", MB_OK);
    return false;
}

bool fnd_detail_click(int32_t number, int32_t kind)
{
    detail_kind = 0;
    if (kind == pick_kind_joint) {
        if (footing_solution* record =
                footing_solution_at(fnd_footing_solutions, fnd_footing_solution_count, number))
            create_footing_window(record);
        return false;
    }
    const int32_t report = fnd_detail_kind_of(kind);
    if (!report)
        return false;
    // A design cut is known by its label, not by a row.
    if (kind == pick_kind_design_cut)
        std::snprintf(current_cut_label, sizeof current_cut_label, "%s", picked_cut_name);
    else if (number < 0)
        return false;
    detail_kind = report;
    detail_item = number;
    open_fnd_detail_window(report, number, -1);
    return true;
}

}  // namespace

int32_t fnd_detail_kind_of(int32_t pick_kind)
{
    switch (pick_kind) {
    case pick_kind_member: return 1;
    case pick_kind_design_cut: return 2;
    case pick_kind_design_strip: return 3;
    case pick_kind_strip_cut: return 4;
    case pick_kind_pedestal: return 5;
    case pick_kind_pile_cap: return 105;
    case pick_kind_retaining_wall: return 106;
    }
    return 0;
}

footing_solution* footing_solution_at(footing_solution* const* table, int32_t count, int32_t point)
{
    for (int32_t i = 0; i < count && i < footing_solution_table_capacity; ++i)
        if (table[i] && table[i]->support_index == point)
            return table[i];
    return nullptr;
}

HWND create_footing_window(footing_solution* record)
{
    if (!mdi_client_window || !record)
        return nullptr;
    footing_solution_ptr = record;
    return CreateMDIWindow("Footing Detail", "Footing Design Results", 0, CW_USEDEFAULT, CW_USEDEFAULT,
                           footing_window_size[0], footing_window_size[1], mdi_client_window, GetModuleHandle(nullptr),
                           reinterpret_cast<LPARAM>(record));
}

bool view_item_double_click(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (product_variant == floor_program && !floor_shown(v))
        return false;
    // The polygon gestures finish on a double click of their own.
    if (v.polygon_select_state || v.poly_draw_count || v.polygon_draw_on)
        return false;
    int32_t number = -1, kind = 0, redraw = 0;
    view_item_at(&number, &kind, &redraw, x, y);
    if (number < 0)
        return false;
    ValidateRect(client, nullptr);
    info_sheet_changed = 0;
    const bool opened = open_info_sheet(client, number, kind);
    info_sheet_changed = 0;
    // The sheet may have changed the item: the view refreshes itself.
    SendMessage(GetParent(client), view_refresh_message, 0, 0);
    return opened;
}

bool view_detail_click(HWND, view_record& v, int32_t number, int32_t kind, int32_t)
{
    if (!v.detail_click_mode)
        return false;
    if (frame_program() && kind == pick_kind_member && frame_solution_done && !envelope_solution_done &&
        frame_member_detail(number))
        return true;
    if (product_variant == floor_program && floor_shown(v) && number >= 0) {
        const floor_plan& floor = *floor_plan_table[v.floor_index];
        if (kind == pick_kind_member && number < floor.beam_count) {
            open_member_detail(number, v.floor_index, 0);
            return true;
        }
        if (kind == pick_kind_column && number < floor.column_count) {
            open_member_detail(number, v.floor_index, 1);
            return true;
        }
    }
    if (product_variant == frame_3d && kind == pick_kind_diaphragm_region && number >= 0) {
        diaphragm_report_item = number;
        create_diaphragm_report_window(number);
        return true;
    }
    if (product_variant == foundation)
        return fnd_detail_click(number, kind);
    if (kind == pick_kind_joint)
        if (footing_solution* record =
                footing_solution_at(frame_footing_solutions, frame_footing_solution_count, number))
            create_footing_window(record);
    return false;
}
