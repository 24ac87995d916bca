#include "sheets/grid_tabs.h"

#include <cstdio>
#include <initializer_list>
#include <map>
#include <vector>

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/frame_load_state.h"
#include "platform/commctrl.h"
#include "settings/cell_fonts.h"
#include "settings/global_params.h"
#include "sheets/label_lookup.h"
#include "sheets/spreadsheet_open.h"

namespace {

using captions = std::vector<const char*>;

bool frame_program() { return product_variant == 1 || product_variant == 2; }

// The captions of a strip in the running program; empty for an id that is no strip.
captions strip_captions(int32_t strip)
{
    switch (strip) {
    case 500:
        if (frame_program())
            return {"Hot Rolled", "Cold Formed", "Wood", "Concrete", "Masonry", "Aluminum", "General"};
        return {"Hot Rolled", "Cold Formed", "Wood", "Concrete", "Masonry", "General"};
    case 502: return {"General", "Loads"};
    case 503: return {"Size/UC", "Deflection", "Concrete Rebar", "Wood Diaphragms"};
    case 504: return {"Beam Primary Data", "Hot Rolled", "Cold Formed", "Wood", "Concrete", "Connections", "Detailing"};
    case 505: return {"Hot Rolled", "Cold Formed", "Wood", "Concrete", "Aluminum", "General"};
    case 506:
        if (product_variant == 1)
            return {"Primary", "Advanced", "Hot Rolled", "Cold Formed", "Wood", "Concrete Beam", "Concrete Column",
                    "Aluminum"};
        return {"Primary", "Advanced",        "Hot Rolled", "Cold Formed", "Wood",
                "Concrete Beam", "Concrete Column", "Aluminum", "Jointra", "Detailing"};
    case 507: return {"Combinations", "Design"};
    case 508: return {"Column Primary Data", "Steel/Wood", "Concrete", "Detailing"};
    case 510:
        if (floor_link_mode)
            return {"Size/UC", "Concrete Rebar", "Wood Diaphragms"};
        return {"Size/UC", "Concrete Rebar"};
    case 511: return {"Geometry", "Pedestal", "Soil"};
    case 514: return {"General", "Beam", "Slab", "Footing/Pile Cap", "Pedestal"};
    case 520: return {"Primary", "Advanced"};
    case 522: return {"Plate", "Wall Panel"};
    case 523: return {"Strips", "Cuts"};
    case 525: return {"Member", "Wall Panel"};
    case 526: return {"Member", "Wall Panel"};
    case 527: return {"General", "Geometry", "Pedestal", "Soil"};
    case 529: return {"General", "Geometry", "Pedestal"};
    case 572: return {"Column", "Beam", "Brace"};
    case 573:
        return {"Unity Check", "Concrete Wall (Rebar)", "Concrete Wall (Misc)", "Masonry Wall", "Masonry Out",
                "Masonry Lintel", "Wood Wall (Studs)", "Wood Wall (Fasteners)"};
    case 574:
        return {"Unity Check",    "Concrete Wall (Rebar)", "Concrete Wall (Misc)", "Masonry Wall",          "Masonry In",
                "Masonry Out",    "Masonry Lintel",        "Wood Wall (Studs)",    "Wood Wall (Fasteners)"};
    case 576: return {"Primary", "Advanced"};
    case 577: return {"Primary", "Advanced"};
    case 578: return {"Hot Rolled"};
    case 663: return {"Standard", "Other"};
    case 668: return {"Standard", "Other"};
    case 695: return {"Combinations", "Design"};
    case 701:
        // The frame programs name the plan axes after their vertical axis.
        if (frame_program() && global_params.vertical_axis == 3)
            return {"X Axis", "Y Axis"};
        if (frame_program() && global_params.vertical_axis == 1)
            return {"Y Axis", "Z Axis"};
        return {"Z Axis", "X Axis"};
    case 705: return {"Standard", "Other"};
    case 40110: return {"General", "Geometry", "Soil", "Wall", "Footing"};
    // The strips of the result sheets.
    case 497: return {"Members", "Masonry Walls", "Wood Walls"};
    case 498: return {"Regular", "Overstrength"};
    case 499: return {"Columns", "Beams", "Braces"};
    case 501:
        return {"Hot Rolled Steel", "Cold Formed Steel", "Wood", "Concrete Beams", "Concrete Columns", "Aluminum"};
    case 509:
    case 12120:
        return {"Beam Bending",  "Beam Shear",    "Column Bending", "Column Shear",
                "Concrete Wall", "Masonry Wall", "Masonry Lintel"};
    case 512:
        return {"Geometry", "Steel", "Footing Code Check", "Footing Shear Check", "Pedestal", "Safety Factors"};
    case 521:
        if (product_variant == 1)
            return {"Concrete In", "Masonry In", "Masonry Lintel", "Wood Wall Axial", "Wood Wall In-Plane",
                    "Wood Header"};
        return {"Concrete In",     "Concrete Out",       "Masonry In", "Masonry Out", "Masonry Lintel",
                "Wood Wall Axial", "Wood Wall In-Plane", "Wood Header"};
    case 524: return {"Design Strip Results", "Design Cut Results"};
    case 591:
    case 593: return {"Hot Rolled Steel"};
    case 12000: return {"Hot Rolled", "Cold Formed", "Wood", "Steel Products", "Wood Products", "Concrete"};
    case 12010:
    case 12020:
    case 12030:
    case 12080: return {"Hot Rolled", "Cold Formed", "Wood", "Concrete"};
    case 12040: return {"Relative Standard", "Relative Alternate", "Absolute"};
    case 12055: return {"Dead && Other Load", "Floor Live Load", "Roof Load"};
    case 12065: return {"Dead && Other", "Floor Live Load", "Roof Load"};
    case 12095: return {"Concrete Wall", "Masonry Wall", "Masonry Lintel", "Wood Wall", "Wood Header"};
    case 30116: return {"Beam Bending", "Beam Shear"};
    case 30122: return {"Pedestal Design Values", "Punching Shear Values", "Punching Shear Geometries"};
    case 30128: return {"Pile Design Checks", "Punching Shear Values", "Punching Shear Geometries"};
    case 30130: return {"Pile Checks", "Geometry", "Steel", "Cap Forces", "Pedestal"};
    case 30140: return {"Overturning Safety Factors", "Sliding Safety Factors"};
    case 30146: return {"Soil Pressures", "Slab Soil Pressures", "Footing Soil Pressures", "Beam Soil Pressures"};
    case 30160: return {"Footing", "Wall", "Capacity", "Geometry", "Steel", "Stability"};
    }
    return {};
}

constexpr int32_t strip_ids[] = {497,   498,   499,   500,   501,   502,   503,   504,   505,   506,   507,   508,
                                 509,   510,   511,   512,   514,   520,   521,   522,   523,   524,   525,   526,
                                 527,   529,   572,   573,   574,   576,   577,   578,   591,   593,   663,   668,
                                 695,   701,   705,   12000, 12010, 12020, 12030, 12040, 12055, 12065, 12080, 12095,
                                 12120, 30116, 30122, 30128, 30130, 30140, 30146, 30160, 40110};

std::map<int32_t, grid_tab_def>& strip_records()
{
    static std::map<int32_t, grid_tab_def> records;
    return records;
}

bool is_strip(int32_t strip)
{
    for (int32_t id : strip_ids)
        if (id == strip)
            return true;
    return false;
}

// The tab of the strip that opens the table, or -1.
int32_t tab_of_table(int32_t strip, int32_t table_id, int32_t tab_count)
{
    for (int32_t k = 0; k < tab_count; ++k)
        if (tab_sheet(strip, k) == table_id)
            return k;
    return -1;
}

} // namespace

void grid_tab_defs(int32_t strip, grid_tab_def* record)
{
    record->tab_group = strip;
    record->current_tab = 0;
    record->strip_x = record->strip_y = grid_unset_position;
    const captions list = strip_captions(strip);
    if (list.empty())
        return;
    record->tab_count = static_cast<int32_t>(list.size());
    for (int32_t k = 0; k < record->tab_count; ++k)
        std::snprintf(record->tab_caption[k], grid_tab_caption_size, "%s", list[k]);
}

void build_grid_tab_defs()
{
    for (int32_t strip : strip_ids) {
        grid_tab_def& record = strip_records()[strip];
        grid_tab_defs(strip, &record);
        set_group_current_tab(strip, 0);
    }
}

grid_tab_def* linked_grid_definition(int32_t strip)
{
    auto found = strip_records().find(strip);
    if (found != strip_records().end())
        return &found->second;
    if (!is_strip(strip))
        return nullptr;
    grid_tab_def& record = strip_records()[strip];
    record = grid_tab_def{};
    grid_tab_defs(strip, &record);
    record.current_tab = group_current_tab(strip);
    return &record;
}

void clear_grid_tab_defs()
{
    for (auto& [strip, record] : strip_records())
        set_group_current_tab(strip, 0);
    strip_records().clear();
}

int32_t input_tab_strip(int32_t table_id)
{
    if (table_id == 613) {
        // Wood diaphragms are a tab of the floor program's design rules, and of the 3D program's
        // only while it is linked to a floor model.
        if (product_variant == 0)
            return 503;
        return floor_link_mode ? 510 : -1;
    }
    if (table_id >= 617 && table_id <= 619)
        return product_variant == 0 ? 573 : 574;
    if (table_id == 652 || table_id == 653 || table_id == 655 || table_id == 656)
        return product_variant == 0 ? 576 : 577;
    int32_t group = table_id;
    browser_group_for_id(table_id, &group);
    if (group == table_id)
        return -1;
    for (int32_t strip : {500, 502, 503, 504, 505, 506, 507, 508, 510, 511, 514, 520, 522, 523, 525, 526, 527, 529,
                          572, 573, 574, 578, 663, 668, 695, 701, 705, 40110})
        if (group == strip)
            return strip;
    return -1;
}

int32_t tab_sheet(int32_t strip, int32_t tab)
{
    const int32_t count = static_cast<int32_t>(strip_captions(strip).size());
    if (tab < 0 || tab >= count)
        return -1;
    const int32_t saved = group_current_tab(strip);
    set_group_current_tab(strip, tab);
    int32_t sheet = strip;
    sheet_for_command(strip, &sheet);
    set_group_current_tab(strip, saved);
    return sheet == strip ? -1 : sheet;
}

void grid_tab_control(HWND window, int32_t table_id, int32_t strip)
{
    grid_tab_def* record = strip < 0 ? nullptr : linked_grid_definition(strip);
    if (!record)
        return;
    // A sheet opened by its own table (not through its group) still has its own tab selected, so
    // that every other tab, the first among them, switches.
    const int32_t own = tab_of_table(strip, table_id, record->tab_count);
    if (own >= 0 && own != record->current_tab) {
        record->current_tab = own;
        set_group_current_tab(strip, own);
    }
    HWND tabs = CreateWindowEx(0, WC_TABCONTROL, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 2, 0,
                               GetSystemMetrics(SM_CXSCREEN), grid_tab_strip_height, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_tab_control_id)), nullptr, nullptr);
    if (!tabs)
        return;
    SendMessage(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(grid_fonts[0]), FALSE);
    SetClassLongPtr(tabs, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_HAND)));
    for (int32_t k = 0; k < record->tab_count; ++k) {
        char caption[grid_tab_caption_size];
        std::snprintf(caption, sizeof caption, "%s", record->tab_caption[k]);
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        SendMessage(tabs, TCM_INSERTITEM, k, reinterpret_cast<LPARAM>(&item));
    }
    SendMessage(tabs, TCM_SETCURSEL, record->current_tab, 0);
    CreateWindowEx(0, "STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 0, grid_tab_strip_height - 1,
                   GetSystemMetrics(SM_CXSCREEN), 3, window, nullptr, nullptr, nullptr);
}

void switch_sheet_tab(HWND window, grid_def& def, int32_t tab)
{
    grid_tab_def* record = linked_grid_definition(def.tab_group);
    if (!record || tab == record->current_tab)
        return;
    const int32_t target = tab_sheet(def.tab_group, tab);
    grid_def* next = target < 0 ? nullptr : grid_definition_of(target);
    if (!next)
        return;
    record->current_tab = tab;
    set_group_current_tab(def.tab_group, tab);
    // The next sheet stands where this one stands (in the client's own coordinates, which need
    // no allowance for the client's edge).
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(GetParent(window), &at);
    record->strip_x = at.x;
    record->strip_y = at.y;
    next->win_x = record->strip_x;
    next->win_y = record->strip_y;
    if (def.floor_index != -1 && next->floor_index != -1)
        next->floor_index = def.floor_index;
    HWND client = GetParent(window);
    open_spreadsheet(target, -1, -1, -1, -1);
    if (IsWindow(window))
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
}
