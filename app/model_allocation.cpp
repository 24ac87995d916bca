#include "app/model_allocation.h"

#include <cstdio>

#include "app/main_frame.h"
#include "app/model_globals_reset.h"
#include "core/product_variant.h"
#include "design/code_factors.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "model/undo_ring.h"
#include "model/wall_tables.h"
#include "sections/startup_arrays.h"
#include "settings/product_setup.h"
#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "walls/diaphragms.h"

POINT data_entry_bar_default_place = {0, 0};
POINT results_bar_default_place = {0, 0};

namespace {

constexpr UINT batch_by_combination_command = 226;
constexpr UINT batch_by_item_command = 227;

void remove_detach_item(HMENU menu)
{
    HMENU tools = GetSubMenu(menu, tools_menu_pos);
    if (!tools)
        return;
    RemoveMenu(tools, detach_item_pos, MF_BYPOSITION);  // "Detach ..."
    RemoveMenu(tools, detach_item_pos, MF_BYPOSITION);  // its separator
}

void place_button_bars()
{
    RECT frame = {};
    if (!main_window || !GetWindowRect(main_window, &frame))
        return;
    data_entry_bar_default_place = {frame.right - 142, frame.top + 100};
    results_bar_default_place = {frame.right - 182, frame.top + 140};
}

// Recovery files left behind by a run that ended without cleaning up.
void delete_leftover_recovery_files()
{
    static const char* const formats[] = {"%s_3DFLR_recovery.tmp", "%s_3DFLR_recovery.__s", "%s_3DFLR_recovery.__r",
                                          "%s_3DFLR_recovery._sr", "%s_FND_recovery.tmp"};
    char path[700];
    for (const char* format : formats) {
        std::snprintf(path, sizeof path, format, model_path_stem);
        DeleteFile(path);
    }
}

void allocate_model_tables()
{
    allocate_material_tables();
    allocate_frame_tables();
    init_frame_table_rows();
    allocate_wall_tables();
    allocate_diaphragms();
    allocate_load_lists();
    allocate_floor_tables();
    allocate_fnd_definition_tables();
}

}  // namespace

void trim_frame_menu(HMENU menu)
{
    if (!menu)
        return;
    if (product_variant == 2) {
        remove_detach_item(menu);
        if (HMENU director = GetSubMenu(menu, director_menu_pos))
            RemoveMenu(director, 0, MF_BYPOSITION);
    } else if (product_variant == 3) {
        RemoveMenu(menu, director_menu_pos, MF_BYPOSITION);
        remove_detach_item(menu);
    }
}

void check_batch_results_items(HMENU menu)
{
    if (!menu)
        return;
    const bool by_item = batch_results_by_item != 0;
    CheckMenuItem(menu, batch_by_combination_command, MF_BYCOMMAND | (by_item ? MF_UNCHECKED : MF_CHECKED));
    CheckMenuItem(menu, batch_by_item_command, MF_BYCOMMAND | (by_item ? MF_CHECKED : MF_UNCHECKED));
}

void startup_allocate_model()
{
    HMENU menu = main_window ? GetMenu(main_window) : nullptr;
    trim_frame_menu(menu);
    check_batch_results_items(menu);
    place_button_bars();

    delete_leftover_recovery_files();
    init_global_arrays();
    code_clause_table(1);
    set_steel_resistance_factors();
    cf_resistance_factors();

    allocate_model_tables();
    delete_undo_files();
    reset_model_globals();
}
