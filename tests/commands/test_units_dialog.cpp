// The Units dialog worked as a user would: a changed list converts the data, OK with nothing
// touched asks the clear-results question first, Standard Metric in the foundation program keeps
// Fahrenheit, and unchecking the convert box keeps the stored numbers.
#include "commands/units_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/drawing_resources.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/fnd_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "tests/support/scratch_folder.h"
#include "units/units_default_file.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"

namespace {

class units_dialog : public fnd_state_test {
protected:
    plat_test_session session_;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        create_fonts();
        for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
            unit_choice_of(units_selection, kind) = 0;
        refresh_unit_labels();
        saved_client_ = mdi_client_window;
        parent_ = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
        mdi_client_window = parent_;
        fnd_point_count = 1;
        init_fnd_point(&fnd_points[0]);
        fnd_points[0].z = 10.0;  // feet
    }
    void TearDown() override
    {
        mdi_client_window = saved_client_;
        DestroyWindow(parent_);
        delete_fonts();
        fnd_results_available = 0;
        fnd_state_test::TearDown();
    }

    static void choose(HWND dialog, int32_t kind, int32_t choice)
    {
        HWND list = GetDlgItem(dialog, units_first_list_id + kind - 1);
        SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(units_first_list_id + kind - 1, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(list));
    }

    HWND parent_ = nullptr;
    HWND saved_client_ = nullptr;
};

TEST_F(units_dialog, a_changed_list_checks_the_convert_box_and_ok_converts)
{
    bool enabled_at_start = true;
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        enabled_at_start = IsWindowEnabled(GetDlgItem(dialog, units_convert_id));
        choose(dialog, unit_kind_lengths, 1);  // inches
        EXPECT_EQ(IsDlgButtonChecked(dialog, units_convert_id), BST_CHECKED);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    run_units_command();
    EXPECT_FALSE(enabled_at_start);
    EXPECT_EQ(units_selection.lengths, 1);
    EXPECT_DOUBLE_EQ(fnd_points[0].z, 120.0);
    EXPECT_EQ(units_data_converted, 1);
    EXPECT_STREQ(units_labels[label_slot_lengths], "in");
}

TEST_F(units_dialog, ok_untouched_with_results_asks_first_and_no_keeps_the_dialog_open)
{
    fnd_results_available = 1;
    clear_results_warning = 1;
    bool still_open = false;
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        plat_when_dialog("RESULTSWARNDLG", [](HWND warning) { SendMessage(warning, WM_COMMAND, IDCANCEL, 0); });
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        still_open = IsWindow(dialog);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    run_units_command();
    EXPECT_TRUE(still_open);
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(fnd_points[0].z, 10.0);
}

TEST_F(units_dialog, standard_metric_keeps_fahrenheit_in_the_foundation_program)
{
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, units_metric_id, 0);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    run_units_command();
    EXPECT_EQ(units_selection.lengths, 2);
    EXPECT_EQ(units_selection.weight_densities, 7);
    EXPECT_EQ(units_selection.temperatures, 0);
    EXPECT_NEAR(fnd_points[0].z, 10.0 * 12.0 / 39.37, 1e-12);
}

TEST_F(units_dialog, the_2d_template_has_no_area_load_list_and_reads_it_as_ksf)
{
    product_variant_guard frame_2d(1);
    unit_choice_of(units_selection, unit_kind_area_loads) = 2;
    bool has_area_list = true, has_temperature_list = false;
    plat_when_dialog("UNITS_DIALOG_2D", [&](HWND dialog) {
        has_area_list = GetDlgItem(dialog, units_first_list_id + unit_kind_area_loads - 1) != nullptr;
        has_temperature_list = GetDlgItem(dialog, units_first_list_id + unit_kind_temperatures - 1) != nullptr;
        SendMessage(dialog, WM_COMMAND, units_metric_id, 0);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    run_units_command();
    EXPECT_FALSE(has_area_list);
    EXPECT_TRUE(has_temperature_list);
    EXPECT_EQ(units_selection.area_loads, 0);
    EXPECT_EQ(units_selection.temperatures, 1);
}

TEST_F(units_dialog, unchecking_convert_keeps_the_numbers_and_relabels_them)
{
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        choose(dialog, unit_kind_lengths, 2);
        CheckDlgButton(dialog, units_convert_id, BST_UNCHECKED);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    run_units_command();
    EXPECT_EQ(fnd_points[0].z, 10.0);
    EXPECT_STREQ(units_labels[label_slot_lengths], "m");
    EXPECT_EQ(units_data_converted, 0);
}

TEST_F(units_dialog, cancel_changes_nothing)
{
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        choose(dialog, unit_kind_forces, 2);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    run_units_command();
    EXPECT_EQ(units_selection.forces, 0);
}

TEST_F(units_dialog, saved_defaults_are_the_units_of_the_next_new_model)
{
    scratch_folder folder;
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof saved_folder);
    std::snprintf(data_folder, sizeof data_folder, "%s/", folder.path().c_str());
    plat_when_dialog("FND_UNITS_DIALOG", [&](HWND dialog) {
        choose(dialog, unit_kind_dimensions, 2);  // millimetres
        CheckDlgButton(dialog, units_save_default_id, BST_CHECKED);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    run_units_command();
    // Back to inches in memory; New takes the saved millimetres and converts what it holds.
    unit_choice_of(units_selection, unit_kind_dimensions) = 0;
    refresh_unit_labels();
    global_params.fnd_mesh_size = 10.0;
    start_new_model_units();
    EXPECT_EQ(units_selection.dimensions, 2);
    EXPECT_NEAR(global_params.fnd_mesh_size, 10.0 / 0.03937, 1e-9);
    std::memcpy(data_folder, saved_folder, sizeof saved_folder);
}

}  // namespace
