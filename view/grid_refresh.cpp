#include "view/grid_refresh.h"

#include <cstring>
#include <iterator>

#include "core/frame_windows.h"
#include "platform/windows.h"
#include "sheets/grid_definitions.h"
#include "sheets/results_browser.h"
#include "sheets/result_tables.h"
#include "sheets/sheet_cells.h"
#include "sheets/spreadsheet_open.h"
#include "view/view_record.h"

int32_t refresh_in_progress = 0;

namespace {

constexpr int32_t column_design_parameters_table = 587;

// Input sheets, in the order they are rebuilt; table 680 has no unit headers to rebuild.
constexpr int32_t input_sheet_order[] = {
    530,   531,   532,   535,   533,   534,   682,   575,   540,   541,   542,   543,   544,   571,   602,   603,
    608,   598,   623,   624,   625,   626,   627,   628,   609,   599,   612,   611,   617,   618,   619,   613,
    604,   605,   606,   607,   30124, 30125, 600,   601,   622,   614,   615,   616,   550,   570,   580,   581,
    582,   583,   584,   589,   590,   586,   587,   588,   650,   651,   652,   653,   655,   656,   654,   610,
    620,   621,   630,   635,   636,   560,   660,   659,   637,   681,   700,   640,   641,   811,   812,   702,
    670,   671,   672,   673,   679,   669,   642,   674,   677,   678,   698,   703,   704,   661,   662,   664,
    665,   676,   693,   694,   706,   707,   708,   709,   16500, 683,   685,   697,   686,   687,   30010, 30013,
    30014, 30015, 30016, 30017, 30018, 30019, 30030, 30031, 30032, 30033, 30034, 688,   689,   692,   690,   691,
    30040, 30000, 30009, 30002, 30006, 30007, 30001, 30012, 30008, 696,   30004, 30005, 30003, 30011,
};
static_assert(std::size(input_sheet_order) == 142);

// Result sheets in their order; a negative entry (the id negated) goes through
// refresh_result_sheet_def, the others only get their column titles again.
constexpr int32_t result_sheet_order[] = {
    913,   914,   915,    710,   30109,  720,   916,   730,   740,   741,   742,   760,   770,   780,    790,   912,
    801,   -802,  803,    712,   713,    714,   715,   716,   810,   804,   805,   806,   30114, 807,    30115, 799,
    798,   -750,  -751,   -752,  -753,   -754,  -755,  -756,  -757,  -918,  -758,  -759,  -761,  -763,   -764,  -766,
    -767,  -768,  880,    881,   917,    882,   883,   884,   885,   886,   911,   887,   -888,  889,    895,   896,
    897,   898,   899,    894,   890,    891,   892,   893,   879,   878,   791,   -792,  970,   971,    972,   973,
    974,   975,   976,    592,   594,    12001, 12002, 12003, 12004, 12005, 12006, -12011, 12012, 12013, 12014, -12121,
    12122, 12123, 12124,  12125, 12126,  12127, 12021, 12022, 12023, 12024, 12031, 12032, 12033, 12034, 12041, 12042,
    12043, 12050, 12045,  12056, 12057,  12058, -12081, 12082, 12083, -12084, 12067, 12068, 12069, 12098, 12100, 12060,
    12061, 900,   901,    902,   903,    904,   30147, 30102, 30103, 30143, 30145, 30144, 30104, 30105, 30108, 30110,
    30121, 30120, 30123,  30127, 30126,  30129, 30141, 30142, 30131, 30132, 30133, 30134, 30135, 30161, 30162, 30163,
    30164, 30165, 30166,  12062,
};
static_assert(std::size(result_sheet_order) == 164);

BOOL CALLBACK send_refresh(HWND window, LPARAM)
{
    SendMessage(window, refresh_message, 0, 0);
    return TRUE;
}

// The MDI child of the class with the title, or null.
HWND find_child(const char* class_name, const char* title)
{
    if (!mdi_client_window)
        return nullptr;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {}, text[grid_title_size] = {};
        GetClassName(child, name, sizeof name);
        GetWindowText(child, text, sizeof text);
        if (std::strcmp(name, class_name) == 0 && std::strcmp(text, title) == 0)
            return child;
    }
    return nullptr;
}

void remember_title(char* out, const char* title)
{
    std::strncpy(out, title, grid_title_size - 1);
    out[grid_title_size - 1] = '\0';
}

} // namespace

int32_t refresh_all_grids(int32_t flag)
{
    refresh_in_progress = 1;
    if (flag == 1) {
        for (int32_t id : input_sheet_order) {
            grid_def* def = grid_definition_of(id);
            if (!def)
                continue;
            if (id == column_design_parameters_table)
                refresh_input_sheet_def(id, def);
            else
                grid_unit_headers(id, def);
        }
        for (int32_t entry : result_sheet_order) {
            const int32_t id = entry < 0 ? -entry : entry;
            result_grid_def* def = browser_table_for_id(id);
            if (!def)
                continue;
            if (entry < 0)
                refresh_result_sheet_def(id, def);
            else
                set_browser_column_titles(id, *def);
        }
    }
    // A view answering the message makes itself current while it does.
    view_record* const view = current_view;
    const BOOL result = mdi_client_window ? EnumChildWindows(mdi_client_window, send_refresh, 0) : TRUE;
    current_view = view;
    refresh_in_progress = 0;
    return result;
}

void find_grid_window(const grid_def* def)
{
    if (!def)
        return;
    if (HWND window = find_child("Grid Window", def->sheet_title))
        SendMessage(window, refresh_message, 0, 0);
}

void refresh_input_sheet_def(int32_t table_id, grid_def* def)
{
    if (!def)
        return;
    if (!def->variable_columns) {
        grid_unit_headers(table_id, def);
        return;
    }
    const int32_t columns = def->col_count;
    char title[grid_title_size];
    remember_title(title, def->sheet_title);
    input_grid_def(table_id, def);
    if (def->col_count == columns)
        return;
    if (HWND window = find_child("Grid Window", title)) {
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        open_spreadsheet(table_id, -1, -1, -1, -1);
    }
}

void refresh_result_sheet_def(int32_t table_id, result_grid_def* def)
{
    if (!def)
        return;
    if (!def->grid.variable_columns) {
        set_browser_column_titles(table_id, *def);
        return;
    }
    const int32_t columns = def->grid.col_count;
    char title[grid_title_size];
    remember_title(title, def->window_name);
    results_grid_def(table_id, *def);
    if (def->grid.col_count == columns)
        return;
    if (HWND window = find_child("Browser Window", title)) {
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        open_results_browser(table_id, -1, -1, -1, -1);
    }
}
