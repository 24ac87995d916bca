// Program links: the Director items, detaching a model from its companion program, purging the
// floor program's items, and the batch-result presentation and diaphragm report of the results.
#include "app/frame_commands_solution_parts.h"

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "app/child_windows.h"
#include "app/frame_dialogs.h"
#include "app/frame_menus.h"
#include "app/frame_title.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "app/save_check.h"
#include "connections/connection_exchange.h"
#include "floor/current_floor.h"
#include "model/companion_floor_items.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "results/result_buffers.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "app/recent_files_menu.h"
#include "settings/settings_values.h"
#include "view/grid_refresh.h"
#include "walls/diaphragms.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t vertical_axis_y = 2;

bool asked_yes(const char* text, const char* caption, UINT icon)
{
    return solution_message(text, caption, MB_YESNO | icon) == IDYES;
}

// The 3D model leaves the floor program: the link marks go and the model becomes a 3D model
// file of its own. The floor items' own clean-up comes with the floor program's tables.
void detach_from_floor_program()
{
    attached_to_floor = 0;
    if (main_window) {
        if (HMENU menu = GetMenu(main_window)) {
            EnableMenuItem(menu, 1001, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, director_menu_pos, MF_BYPOSITION | MF_ENABLED);
            DrawMenuBar(main_window);
        }
    }
    const size_t length = std::strlen(model_path);
    if (length >= 3)
        std::memcpy(model_path + length - 3, "TLR", 3);
    set_frame_title();
    model_prepared = 0;
    if (dynamic_results_present)
        clear_dynamic_results(0);
    model_saved = 0;
    update_recent_files_menu();
}

void detach_3d_from_floor(HWND frame)
{
    if (product_variant != 2 || !attached_to_floor)
        return;
    if (!check_for_save(frame) || !confirm_clear_results(0))
        return;
    clear_dynamic_results(0);
    if (!asked_yes("You've requested that Tellar be detached from Kazmira!\n\nThis will give you complete control "
                   "of the model in Tellar\nbut you will NOT be able to re-attach this model to Kazmira\nThe "
                   "Kazmira based diaphragms in Tellar will be deleted.\n\nNote: If you haven't saved your "
                   "Kazmira data (and you want to),\nselect \"No\" below, save your data, then return to this "
                   "option.\n\nAre you sure you want to do this?",
                   "Detach Model from Kazmira", 0))
        return;
    detach_from_floor_program();
    solution_message("Model has been detached!", "", MB_OK);
    refresh_all_grids(0);
}

void detach_foundation_from_3d(HWND frame)
{
    if (product_variant != 3 || !attached_to_3d)
        return;
    if (!check_for_save(frame) || !confirm_clear_results(0))
        return;
    if (!asked_yes("You've requested that Grundo be detached from Tellar!\n\nThis will give you complete control "
                   "of the model in Grundo\nbut you will NOT be able to re-attach this model to Tellar.\nNote: "
                   "If you haven't saved your Tellar data (and you want to),\nselect \"No\" below, save your "
                   "data, then return to this option.\n\nAre you sure you want to do this?",
                   "Detach Model from Tellar", 0))
        return;
    detach_from_3d_model();
    solution_message("Model has been detached!", "", MB_OK);
    if (main_window)
        if (HMENU menu = GetMenu(main_window))
            EnableMenuItem(menu, 261, MF_BYCOMMAND | MF_GRAYED);
    refresh_all_grids(0);
}

void link_to_foundation()
{
    if (product_variant == 2 && !frame_solution_done) {
        solution_message("The model must be solved before linking to Grundo!", "", MB_OK);
        return;
    }
    if (global_params.vertical_axis != vertical_axis_y) {
        solution_message("The Tellar model must use Y for its vertical axis to link with Grundo!\nYou can use "
                         "the Tools | Switch Vertical Axis menu function to switch from Z to Y",
                         "", MB_OK);
        return;
    }
    switch_programs(3);
}

void link_to_connections()
{
    prepare_connection_exchange();
    if (connection_program_installed())
        return;   // starting the connection program comes with its exchange
    char text[96];
    std::snprintf(text, sizeof text, "Jointra %2.1f or higher is required to design connections.", 2.0);
    solution_message(text, "", MB_OK);
}

void set_batch_presentation(int32_t by_item)
{
    if (batch_results_by_item != by_item) {
        sort_results_menu();
        batch_results_by_item = by_item;
    }
    if (main_window) {
        if (HMENU menu = GetMenu(main_window)) {
            CheckMenuItem(menu, 226, MF_BYCOMMAND | (by_item ? MF_UNCHECKED : MF_CHECKED));
            CheckMenuItem(menu, 227, MF_BYCOMMAND | (by_item ? MF_CHECKED : MF_UNCHECKED));
        }
    }
}

void review_diaphragms(HWND frame)
{
    if (product_variant == 0 ? !floor_solution_state : !frame_solution_done)
        return;
    if (diaphragm_count <= 0) {
        solution_message("No Kazmira based diaphragms to review.", "Warning", MB_OK);
        return;
    }
    if (HWND dialog = open_diaphragm_report_dialog(frame))
        ShowWindow(dialog, SW_SHOW);
}

} // namespace

bool on_link_command(HWND frame, int32_t id)
{
    switch (id) {
    case 1000:
        switch_programs(2);
        open_warning_log();
        return true;
    case 1001:
        switch_programs(0);
        current_floor = 0;
        return true;
    case 1002: link_to_foundation(); return true;
    case 1003: link_to_connections(); return true;
    case 217: detach_3d_from_floor(frame); return true;
    case 261: detach_foundation_from_3d(frame); return true;
    case 222:
        if (asked_yes("You've requested that all members in the Tellar model that\nare based on Kazmira beams or "
                      "columns be deleted.\n\nAre you sure you want to do this?",
                      "Purge 3D Data", MB_ICONWARNING))
            delete_companion_members();
        return true;
    case 223:
        if (asked_yes("You've requested that all plates in the Tellar model that\nare based on Kazmira walls be "
                      "deleted.\n\nAre you sure you want to do this?",
                      "Purge 3D Plates", 0))
            delete_companion_plates();
        return true;
    case 224:
        // Clearing the floor design results comes with the floor design; the question is asked.
        asked_yes("You've requested to restart the design for ALL members and columns\nusing the gravity sizes "
                  "only.\n\nAre you sure you want to do this?",
                  "Restart Design", 0);
        return true;
    case 226: set_batch_presentation(0); return true;
    case 227: set_batch_presentation(1); return true;
    case 528: review_diaphragms(frame); return true;
    }
    return false;
}
