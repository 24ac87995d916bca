#include "sheets/results_browser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "analysis/fnd_boundary_records.h"
#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "connections/seismic_checks.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "floor/floor_plans.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "settings/global_params.h"
#include "sheets/browser_controls.h"
#include "sheets/browser_rows.h"
#include "sheets/grid_window.h"
#include "sheets/label_lookup.h"
#include "units/unit_labels.h"
#include "view/view_record.h"

int32_t mixed_overstrength_solution = 0;
int32_t floor_3d_mode = 0;

namespace {

void refuse(const char* text)
{
    MessageBox(mdi_client_window, text, "Error", MB_OK | MB_ICONERROR);
}

bool service_combination_solved()
{
    for (int32_t k = 0; k < fnd_LC_count; ++k)
        if (fnd_LC_data[k].service && fnd_LC_data[k].solved)
            return true;
    return false;
}

bool in(int32_t id, int32_t first, int32_t last)
{
    return id >= first && id <= last;
}

bool in_list(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The refusal of a frame table whose members, plates, solids or wall panels are missing, or null.
const char* missing_frame_items(int32_t table)
{
    if ((in(table, 712, 716) || table == 760 || table == 770 || table == 780 || table == 790 || in(table, 801, 804) ||
         table == 810 || in(table, 883, 890) || in(table, 894, 899) || in(table, 911, 915)) &&
        member_count < 1)
        return "No active members are defined, can't open Member Results browser!";
    if ((in(table, 805, 807) || in(table, 891, 893)) && plate_count < 1)
        return "No active plates are defined, can't open Plate Results browser!";
    return nullptr;
}

const char* missing_solids_and_panels(int32_t table)
{
    if (in_list(table, {798, 799, 878, 879}) && solid_count < 1)
        return "No active solids are defined, can't open Solid Results browser!";
    if ((in(table, 750, 759) || table == 918 || in_list(table, {761, 763, 764, 766, 768, 12098, 12100})) &&
        wall_panel_count < 1)
        return "No active Wall Panels are defined, can't open WallPanel Results browser!";
    return nullptr;
}

// The refusal of a foundation table whose items or combinations are missing, or null.
const char* missing_items(int32_t table)
{
    if (const char* refusal = missing_frame_items(table))
        return refusal;
    if ((table == 30114 || table == 30115) && fnd_plate_count < 1)
        return "No slabs are drawn, can't open Plate Results browser!";
    if (const char* refusal = missing_solids_and_panels(table))
        return refusal;
    if ((table == 30102 || table == 30108) && fnd_strip_count < 1 && free_design_cuts.empty())
        return "No design strips/cuts are drawn, can't open the Strips/Cuts Browser!";
    if (in(table, 30104, 30107) && fnd_beam_count < 1)
        return "No beams are drawn, can't open the Browser!";
    if ((table == 30120 || table == 30121 || table == 30123) && fnd_pedestal_count < 1)
        return "No pedestals are drawn, can't open the Browser!";
    if ((table == 30126 || table == 30127 || table == 30129) && fnd_placed_pile_count < 1)
        return "No piles are drawn, can't open the Browser!";
    if (in(table, 30131, 30135) && fnd_placed_pilecap_count < 1)
        return "No pile caps are drawn, can't open the Browser!";
    if (in(table, 30161, 30166) && fnd_retaining_wall_count < 1)
        return "No retaining walls are drawn, can't open the Browser!";
    if (in_list(table, {878, 879, 880, 882, 885, 891, 892, 893}) && envelope_lacks_ordinary_combinations())
        return "Found only overstrength LCs in the solution, can't open the Browser!";
    if (product_variant == 3 && (table == 30103 || in(table, 30143, 30145)) && !service_combination_solved())
        return "No service combination solved, can't open Soil Pressure browser!";
    if (product_variant == 3 && (table == 30141 || table == 30142) && (fnd_slab_count < 1 || !service_combination_solved()))
        return "No slabs or no service combination solved, can't open Safety Factors browser!";
    return nullptr;
}

// The hot-rolled steel code check table of the current steel code; a code not listed keeps it.
int32_t steel_code_table(int32_t table)
{
    if (!(in(table, 712, 716) || in(table, 801, 803) || in(table, 887, 889) || in(table, 895, 899)))
        return table;
    const bool envelope = envelope_solution_done != 0;
    switch (global_params.steel_code) {
    case 9: return envelope ? 887 : 801;
    case 2: case 3: case 303: case 304: case 403: case 404: return envelope ? 888 : 802;
    case 7: case 71: return envelope ? 889 : 803;
    case 5: return envelope ? 895 : 712;
    case 8: return envelope ? 896 : 713;
    case 81: case 300: return envelope ? 897 : 714;
    case 301: return envelope ? 898 : 715;
    case 302: return envelope ? 899 : 716;
    default: return table;
    }
}

// Masonry wall panel tables follow the code: allowable stress codes the first of each pair,
// strength codes the second.
int32_t masonry_code_table(int32_t table)
{
    const int32_t code = global_params.masonry_code;
    if (code < 1 || code > 9)
        return table;
    const bool strength = code == 2 || code == 5 || code == 7 || code == 9;
    static const int32_t pairs[][2] = {{750, 753}, {751, 754}, {752, 755}, {761, 764}, {763, 766}};
    for (const auto& pair : pairs)
        if (table == pair[0] || table == pair[1])
            return pair[strength ? 1 : 0];
    return table;
}

// The envelope table of a per-combination table and back, as the solution is.
int32_t envelope_table(int32_t table)
{
    static const int32_t pairs[][2] = {{710, 880}, {720, 881}, {916, 917}, {730, 882}, {760, 883}, {770, 884},
                                       {780, 885}, {790, 886}, {912, 911}, {801, 887}, {802, 888}, {803, 889},
                                       {712, 895}, {713, 896}, {714, 897}, {715, 898}, {716, 899}, {804, 890},
                                       {810, 894}, {805, 891}, {806, 892}, {807, 893}, {799, 879}, {798, 878}};
    const bool envelope = envelope_solution_done != 0;
    for (const auto& pair : pairs) {
        if (envelope && table == pair[0])
            return pair[1];
        if (!envelope && table == pair[1])
            return pair[0];
    }
    return table;
}

// A combination counts for the presentation when it takes part in the solution shown.
bool combination_counts(int32_t k)
{
    return LC_data[k].solve != 0;
}

bool some_overstrength_combination()
{
    for (int32_t k = 0; LC_data && k < LC_count; ++k)
        if (combination_counts(k) && combination_has_om_factor(k))
            return true;
    return false;
}

// The joint reactions choose their tab: with only overstrength or only ordinary combinations
// the table of that kind, with both the table of the current tab.
int32_t overstrength_table(int32_t table)
{
    const bool three_d = product_variant == 2 || floor_3d_mode;
    if (!three_d || mixed_overstrength_solution)
        return table;
    const bool overstrength = some_overstrength_combination();
    if (overstrength && (table == 720 || table == 881)) {
        set_group_current_tab(498, 1);
        return table == 720 ? 916 : 917;
    }
    if (!overstrength && (table == 916 || table == 917)) {
        set_group_current_tab(498, 0);
        return table == 916 ? 720 : 881;
    }
    return table;
}

bool needs_strength_combination(int32_t table)
{
    return in(table, 30105, 30107) || table == 30120 || table == 30121 || table == 30123;
}

// Trailing blanks off, down to the second character: a leading blank stays.
void trim_title(char* title)
{
    for (size_t n = std::strlen(title); n > 1 && title[n - 1] == ' '; --n)
        title[n - 1] = '\0';
}

// Floor program: the floor of the active model view, when one is active.
void take_floor_of_active_view(grid_def& g)
{
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    char class_name[32] = {};
    if (!active || !GetClassName(active, class_name, sizeof class_name) || std::strcmp(class_name, "Model View") != 0)
        return;
    const auto* view = reinterpret_cast<const view_record*>(GetWindowLongPtr(active, GWLP_USERDATA));
    if (!view)
        return;
    g.floor_index = view->floor_index >= 0 && view->floor_index < floor_count ? view->floor_index : 0;
}

HWND browser_named(const char* name)
{
    if (!mdi_client_window)
        return nullptr;
    char caption[grid_title_size];
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char class_name[32] = {};
        GetClassName(child, class_name, sizeof class_name);
        if (std::strcmp(class_name, "Browser Window") != 0)
            continue;
        GetWindowText(child, caption, sizeof caption);
        if (std::strcmp(caption, name) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

bool browser_results_available(int32_t command)
{
    switch (product_variant) {
    case 0: return floor_solution_state != 0 || command == 12061;
    case 3: return fnd_results_available || command == 12062;
    default: return frame_solution_done || dynamic_results_present || command == 12061;
    }
}

void set_browser_column_edges(grid_def& g)
{
    g.col_left[0] = g.row_number_width;
    for (int32_t c = 0; c < g.col_count; ++c)
        g.col_left[c + 1] = g.col_left[c] + g.col_width[c];
}

int32_t browser_table_width(const grid_def& g)
{
    return g.col_left[g.col_count] + grid_scrollbar_width + 10;
}

int32_t browser_code_table(int32_t table)
{
    return masonry_code_table(steel_code_table(table));
}

int32_t browser_solution_table(int32_t table)
{
    return overstrength_table(envelope_table(table));
}

int32_t envelope_lacks_ordinary_combinations()
{
    if (!envelope_solution_done || LC_count < 1 || !LC_data)
        return 1;
    for (int32_t k = 0; k < LC_count; ++k)
        if (combination_counts(k) && !combination_has_om_factor(k))
            return 0;
    return 1;
}

int32_t solution_mixes_overstrength()
{
    if (product_variant != 2)
        return 0;
    bool overstrength = false, ordinary = false;
    for (int32_t k = 0; LC_data && k < LC_count; ++k) {
        if (!combination_counts(k))
            continue;
        (combination_has_om_factor(k) ? overstrength : ordinary) = true;
        if (overstrength && ordinary)
            return 1;
    }
    return 0;
}

void browser_window_title(int32_t table, const result_grid_def& def, char* title, int32_t size)
{
    static const char* const mass_cases[] = {"%s (Centered Mass)", "%s (Plus X Mass)", "%s (Minus X Mass)",
                                             "%s (Plus Z Mass)", "%s (Minus Z Mass)"};
    static const char* const mode_titles[] = {"%s %-d Period %s (Centered Mass)", "%s %-d Period %s (Plus X Mass)  ",
                                              "%s %-d Period %s (Minus X Mass) ", "%s %-d Period %s (Plus Z Mass)  ",
                                              "%s %-d Period %s (Minus Z Mass) "};
    const char* t = def.grid.sheet_title;
    const char* by = results_listed_by_item ? "(By Item)" : "(By Combination)";
    char format[64] = "%s";
    if (product_variant == 0) {
    } else if (table == 808) {
        if (floor_3d_mode && in(frequency_mass_case, 0, 4))
            std::snprintf(format, sizeof format, "%s", mass_cases[frequency_mass_case]);
    } else if (table == 809) {
        const int32_t mass_case = floor_3d_mode && in(mode_shape_mass_case, 0, 4) ? mode_shape_mass_case : 0;
        const std::vector<double>& frequencies = mode_frequencies[mass_case];
        const double f = mode_shape_mode >= 0 && static_cast<size_t>(mode_shape_mode) < frequencies.size()
                             ? frequencies[static_cast<size_t>(mode_shape_mode)]
                             : 0.0;
        // A mode without a frequency shows no period rather than a division by zero.
        char period[64];
        std::snprintf(period, sizeof period, "%s", format_browse_number(f > 0.0 ? 1.0 / f : 0.0));
        std::snprintf(title, static_cast<size_t>(size), floor_3d_mode ? mode_titles[mass_case] : "%s %-d Period %s ",
                      t, mode_shape_mode + 1, period);
        trim_title(title);
        return;
    } else if (!envelope_solution_done) {
        std::snprintf(format, sizeof format, "%%s %s", by);
        if (table == 30102 || in(table, 30105, 30108))
            std::snprintf(format, sizeof format, "%s", "%s (Envelope)");
        if (table == 30120 || table == 30121 || table == 30123 || table == 30126 || table == 30127 ||
            table == 30129 || in(table, 30131, 30135) || table == 791 || table == 12062 || in(table, 30161, 30166))
            std::snprintf(format, sizeof format, "%s", "%s");
    }
    char unit_title[grid_title_size];
    if (product_variant != 0 && (table == 806 || table == 30114 || table == 892)) {
        if (table == 892)
            std::snprintf(unit_title, sizeof unit_title, "%.160s (per %.20s)", t, units_labels[label_slot_lengths]);
        else
            std::snprintf(unit_title, sizeof unit_title, "%.150s (per %.20s) %s", t, units_labels[label_slot_lengths], by);
        t = unit_title;
        std::snprintf(format, sizeof format, "%s", "%s");
    }
    if (table == 594 || in(table, 740, 742) || in(table, 750, 759) || table == 761 || table == 763 || table == 764 ||
        table == 766 || table == 768 || in(table, 900, 904) || in(table, 913, 915) || table == 918 ||
        table == 12060 || table == 12098 || table == 12100 || table == 30147) {
        t = def.grid.sheet_title;
        std::snprintf(format, sizeof format, "%s", "%s");
    }
    std::snprintf(title, static_cast<size_t>(size), format, t);
    trim_title(title);
}

void open_results_browser(int32_t command, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (command == 0 || !browser_results_available(command))
        return;
    if (command == 512) {
        if (product_variant == 3 && fnd_footing_solution_count < 1) {
            refuse("No footings are drawn, can't open the Footing Results Browser!");
            return;
        }
        if (product_variant != 3 && frame_footing_solution_count < 1)
            return;
    }
    int32_t table = command;
    sheet_for_command(command, &table);
    if (command == 498)
        mixed_overstrength_solution = solution_mixes_overstrength();
    if (table == command && browser_tab_table(command, 0) && !browser_table_for_id(command))
        table = browser_tab_table(command, group_current_tab(command));
    const bool frame = product_variant == 1 || product_variant == 2;
    if (frame && command != 12061) {
        const bool dynamic = table == 808 || table == 809;
        if ((!frame_solution_done && !dynamic) || (!dynamic_results_present && dynamic))
            return;
    }
    table = browser_code_table(table);
    if (const char* refusal = missing_items(table)) {
        refuse(refusal);
        return;
    }
    if (frame) {
        table = browser_solution_table(table);
        if (table == 810 || table == 894)
            if (result_grid_def* code_table = browser_table_for_id(table))
                set_browser_column_titles(table, *code_table);
    }
    result_grid_def* def = browser_table_for_id(table);
    if (!def) {
        char text[64];
        std::snprintf(text, sizeof text, "Bad Browser ID : %d", table);
        refuse(text);
        return;
    }
    if (product_variant == 3 && needs_strength_combination(table) && !strength_combination_solved()) {
        refuse("There should be at least one Strength Combination to open this spreadsheet!");
        return;
    }
    grid_def& g = def->grid;
    if (product_variant == 0 && mdi_client_window)
        take_floor_of_active_view(g);
    set_browser_column_edges(g);
    browser_window_title(table, *def, def->window_name, grid_title_size);
    if (!mdi_client_window)
        return;
    HWND window = browser_named(def->window_name);
    if (window) {
        ShowWindow(window, SW_RESTORE);
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    } else if (x == -1) {
        if (g.win_x < 0 && g.win_x != grid_unset_position)
            g.win_x = 0;
        if (g.win_y < 0 && g.win_y != grid_unset_position)
            g.win_y = 0;
        window = CreateMDIWindow("Browser Window", def->window_name, 0, g.win_x, g.win_y, g.win_w, g.win_h,
                                 mdi_client_window, GetModuleHandle(nullptr), 0);
        const int32_t wanted = std::max(browser_table_width(g), tab_strip_width(window));
        RECT outer{};
        if (window && GetWindowRect(window, &outer) && wanted < outer.right - outer.left) {
            POINT at{outer.left, outer.top};
            ScreenToClient(mdi_client_window, &at);
            MoveWindow(window, at.x, at.y, wanted, outer.bottom - outer.top, TRUE);
        }
    } else {
        window = CreateMDIWindow("Browser Window", def->window_name, 0, x, y, width, height, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
    }
    if (window)
        SetFocus(window);
}
