// What each target program of a switch takes over from the program it was.
#include "core/alloc_failure.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "app/model_session_flags.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "app/program_switching_steps.h"
#include "analysis/frame_solution_state.h"
#include "design/bar_size_table.h"
#include "design/concrete_code.h"
#include "files/reaction_exchange.h"
#include "model/drawing_grids.h"
#include "model/frame_tables.h"
#include "model/undo_ring.h"
#include "app/recent_files_menu.h"
#include "settings/settings_values.h"
#include "sparse_solver/solver_storage.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <new>

namespace {

constexpr int32_t load_category_count = 65;

void remove_at(HMENU popup, int position)
{
    if (popup)
        RemoveMenu(popup, (UINT)position, MF_BYPOSITION);
}

HMENU submenu(HMENU menu, int position)
{
    return menu ? GetSubMenu(menu, position) : nullptr;
}

// The 3D menu loses the items that do not apply to a model the floor program handed over.
void trim_menu_for_floor_model(HMENU menu)
{
    if (!menu)
        return;
    HMENU file = GetSubMenu(menu, 0);
    HMENU file_6 = submenu(file, 6);
    remove_at(file_6, 0);
    remove_at(file_6, 1);
    remove_at(file_6, 1);
    remove_at(submenu(file, 7), 3);
    HMENU tools = GetSubMenu(menu, 10);
    remove_at(tools, 6);
    remove_at(tools, 6);
    remove_at(tools, 3);
    remove_at(GetSubMenu(menu, 6), 20);
    HMENU view = GetSubMenu(menu, 4);
    remove_at(view, 26);
    remove_at(submenu(view, 5), 8);
    remove_at(submenu(view, 6), 7);
    remove_at(submenu(GetSubMenu(menu, 11), 6), 18);
    remove_at(GetSubMenu(menu, 9), 8);
}

void show_status_lights(bool frame_lights)
{
    if (!status_light_cell)
        return;
    const int ids[2] = {873, 874};
    const int lefts[2] = {40, 70};
    for (int i = 0; i < 2; ++i) {
        HWND light = GetDlgItem(status_light_cell, ids[i]);
        if (frame_lights && !light)
            CreateWindowEx(0, "STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, lefts[i], 1, 0, 0,
                           status_light_cell, (HMENU)(INT_PTR)ids[i], GetModuleHandle(nullptr), nullptr);
        if (!frame_lights && light)
            DestroyWindow(light);
    }
}

// The bar closes itself on command 2 and clears its handle.
void close_results_bar()
{
    if (!results_bar)
        return;
    SendMessage(results_bar, WM_COMMAND, IDCANCEL, 0);
    if (results_bar && IsWindow(results_bar))
        DestroyWindow(results_bar);
    results_bar = nullptr;
}

void refuse(const char* text)
{
    MessageBox(mdi_client_window, text, "", MB_OK | MB_ICONERROR);
}

bool foundation_supports_code(int32_t code)
{
    for (int32_t supported : {1, 2, 3, 6, 10, 12, 14, 15, 16})
        if (code == supported)
            return true;
    return false;
}

// A combination entry that names a response-spectrum result: "SX", "SY" or "SZ", optionally after
// "Rho*" or "Om*", with the floor-linked "+Z", "-Z", "+X", "-X" and a trailing "*SF".
bool is_spectrum_entry(const char* label)
{
    while (*label == ' ')
        ++label;
    if (strncasecmp(label, "Rho*", 4) == 0)
        label += 4;
    else if (strncasecmp(label, "Om*", 3) == 0)
        label += 3;
    if (std::toupper((unsigned char)label[0]) != 'S' || !std::strchr("XYZ", std::toupper((unsigned char)label[1])) ||
        !label[1])
        return false;
    label += 2;
    if ((label[0] == '+' || label[0] == '-') && label[1] && std::strchr("XZ", std::toupper((unsigned char)label[1])))
        label += 2;
    if (strncasecmp(label, "*SF", 3) == 0)
        label += 3;
    while (*label == ' ')
        ++label;
    return *label == 0;
}

bool combinations_use_spectra()
{
    if (!LC_data)
        return false;
    for (int32_t row = 0; row < LC_count; ++row)
        for (int32_t entry = 0; entry < combination_entries; ++entry)
            if (std::fabs(LC_data[row].factors[entry]) > 0.00001 && is_spectrum_entry(LC_data[row].entry_labels[entry]))
                return true;
    return false;
}

// A basic load case of a load category with a load or a gravity factor on it.
bool any_category_loaded()
{
    for (int32_t row = 0; row < basic_load_case_capacity; ++row) {
        if (blc_category[row] < 0 || blc_category[row] >= load_category_count)
            continue;
        if (blc_gravity_x[row] != 0.0 || blc_gravity_y[row] != 0.0 || blc_gravity_z[row] != 0.0)
            return true;
        for (int32_t kind = 0; kind < blc_load_kind_slots; ++kind)
            if (blc_load_counts[kind][row + 1] > 0)
                return true;
    }
    return false;
}

// The project grid lines, kept aside while the reactions come over and put back afterwards.
struct kept_grid_lines {
    int32_t h_count = 0;
    int32_t v_count = 0;
    char (*h_label)[label_size] = nullptr;
    char (*v_label)[label_size] = nullptr;
    double* values[4] = {};

    kept_grid_lines()
    {
        h_label = new (std::nothrow) char[grid_line_capacity][label_size];
        if (!h_label)
            alloc_failure_exit("pg_h_label_temp");
        v_label = new (std::nothrow) char[grid_line_capacity][label_size];
        if (!v_label)
            alloc_failure_exit("pg_v_label_temp ");
        for (double*& buffer : values) {
            buffer = new (std::nothrow) double[grid_line_capacity];
            if (!buffer)
                alloc_failure_exit("pg_temp");
        }
        h_count = pg_h_count;
        v_count = pg_v_count;
        std::memcpy(h_label, pg_h_label, sizeof pg_h_label);
        std::memcpy(v_label, pg_v_label, sizeof pg_v_label);
        std::memcpy(values[0], pg_h_location, sizeof pg_h_location);
        std::memcpy(values[1], pg_h_increment, sizeof pg_h_increment);
        std::memcpy(values[2], pg_v_location, sizeof pg_v_location);
        std::memcpy(values[3], pg_v_increment, sizeof pg_v_increment);
    }
    ~kept_grid_lines()
    {
        delete[] h_label;
        delete[] v_label;
        for (double* buffer : values)
            delete[] buffer;
    }
    kept_grid_lines(const kept_grid_lines&) = delete;
    kept_grid_lines& operator=(const kept_grid_lines&) = delete;

    void restore() const
    {
        pg_h_count = h_count;
        pg_v_count = v_count;
        std::memcpy(pg_h_label, h_label, sizeof pg_h_label);
        std::memcpy(pg_v_label, v_label, sizeof pg_v_label);
        std::memcpy(pg_h_location, values[0], sizeof pg_h_location);
        std::memcpy(pg_h_increment, values[1], sizeof pg_h_increment);
        std::memcpy(pg_v_location, values[2], sizeof pg_v_location);
        std::memcpy(pg_v_increment, values[3], sizeof pg_v_increment);
    }
};

void replace_extension(char* path, size_t size, const char* extension)
{
    char* dot = std::strrchr(path, '.');
    char* separator = std::strrchr(path, '/');
    char* backslash = std::strrchr(path, '\\');
    if (backslash > separator)
        separator = backslash;
    if (!dot || (separator && dot < separator))
        dot = path + std::strlen(path);
    const size_t room = size - (size_t)(dot - path);
    if (std::strlen(extension) + 2 > room)
        return;
    dot[0] = '.';
    std::strcpy(dot + 1, extension);
}

} // namespace

bool frame_solution_is_done()
{
    return frame_solution_done != 0;
}

bool switch_to_3d(int32_t from)
{
    product_variant = 2;
    delete_undo_files();
    if (from == 0) {
        attached_to_floor = 1;
        floor_model_in_3d = 1;
    }
    if (from == 3) {
        attached_to_3d = 0;
        tlr_model_in_fnd = 0;
        const int32_t saved = model_saved;
        switch_fnd_to_3d();
        model_saved = saved;
        init_rebar_data();
        free_solver_storage();
    }
    set_frame_program("TELLARICON", "MAIN_TELLAR_MENU", "Tellar", 11);
    if (from == 0 && main_window)
        trim_menu_for_floor_model(GetMenu(main_window));
    show_status_lights(true);
    close_results_bar();
    return true;
}

bool switch_to_foundation()
{
    product_variant = 3;
    set_status_text("Switch to Grundo...");
    open_switch_progress();
    if (combinations_use_spectra())
        MessageBox(mdi_client_window, "The reactions due to the Response Spectra Analysis will not be brought into Grundo.",
                   "Warning", MB_OK | MB_ICONERROR);
    const char* refusal = nullptr;
    if (fnd_model_fresh && !foundation_supports_code(concrete_code))
        refusal = "Currently selected concrete design code is not supported for foundation design.";
    else if (!any_category_loaded())
        refusal = "There are no load categories! Please assign the load to a category in the Basic Load Cases "
                  "Spreadsheet before going to Grundo.";
    if (refusal) {
        close_switch_progress();
        refuse(refusal);
        fail_switch(2);
        return false;
    }
    const kept_grid_lines grid_lines;
    set_status_text("Build Reactions for Grundo...");
    if (!imported_reaction_nodes)
        import_fnd_reactions();
    if (error_id || cancel_requested) {
        grid_lines.restore();
        close_switch_progress();
        show_error_dialog();
        fail_switch(2);
        return false;
    }
    // The undo history goes only once the switch can no longer be refused.
    delete_undo_files();
    product_variant = 3;
    attached_to_3d = 1;
    tlr_model_in_fnd = 1;
    init_rebar_data();
    set_status_text("Recover prior Grundo data...");
    fnd_model_fresh = 0;
    grid_lines.restore();
    set_status_text("Build Grundo Loads...");
    generate_point_loads(imported_reaction_nodes);
    generate_line_loads(imported_reaction_nodes);
    if (error_id)
        show_error_dialog();
    set_frame_program("GRUNDOICON", "MAIN_GRUNDO_MENU", "Grundo", 11);
    close_switch_progress();
    return true;
}

bool switch_to_floor()
{
    product_variant = 0;
    delete_undo_files();
    attached_to_floor = 0;
    floor_model_in_3d = 0;
    set_frame_program("KAZMIRAICON", "MAIN_KAZMIRA_MENU", "Kazmira", 9);
    replace_extension(model_path, sizeof model_path, "kzl");
    show_status_lights(false);
    update_recent_files_menu();
    return true;
}
