#include "commands/dynamics_dialog.h"

#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "loads/seismic_code.h"
#include "model/frame_tables.h"
#include "tests/support/program/model_state.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

TEST(SpectrumLists, ListOrderMapsBothWays)
{
    // 17 first, then 15, then 1 to 14, then 16, then the library spectra from 18.
    const int32_t expected[] = {17, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 19};
    for (int32_t k = 0; k < (int32_t)(sizeof expected / sizeof expected[0]); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(spectrum_of_list_index(k), expected[k]);
        EXPECT_EQ(list_index_of_spectrum(expected[k]), k);
    }
}

TEST(SpectrumLists, EachSeismicCodeHasItsParametricSpectrum)
{
    const int32_t expected[] = {15, 4, 5, 4, 5, 15, 7, 11, 16, 17, 15};   // codes 0 to 10
    for (int32_t code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(spectrum_for_seismic_code(code), expected[code]);
        seismic_code = code;
        EXPECT_EQ(spectrum_matches_seismic_code(expected[code]), 1);
    }
    seismic_code = 0;
}

class DynamicsDialog : public model_state_test {
protected:
    plat_test_session session;
    product_variant_guard variant{2};

    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        register_program_resources();
        init_dynamics_settings(&dynamics_settings);
        dynamic_results_present = 0;
        attached_to_floor = 0;
        LC_count = 2;
        std::memset(LC_data[0].label, 0, sizeof LC_data[0].label);
        std::memset(LC_data[1].label, 0, sizeof LC_data[1].label);
        std::strcpy(LC_data[0].label, "Dead");
        std::strcpy(LC_data[1].label, "Dead + Live");
    }
    void TearDown() override
    {
        dynamic_results_present = 0;
        dynamic_solution_modes[0] = 0;
        init_dynamics_settings(&dynamics_settings);
        model_state_test::TearDown();
    }

    INT_PTR run(std::function<void(HWND)> work)
    {
        plat_when_dialog(dynamics_dialog_template(), work);
        return DialogBox(GetModuleHandle(nullptr), dynamics_dialog_template(), nullptr, dynamics_dialog_proc);
    }
    static std::string text(HWND dialog, int id)
    {
        char buffer[100] = "";
        GetDlgItemText(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    static void set(HWND dialog, int id, const char* value) { SetDlgItemText(dialog, id, value); }
    static void press(HWND dialog, int id) { SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
};

TEST_F(DynamicsDialog, ShowsTheStoredSettings)
{
    dynamics_settings.modes = 12;
    dynamics_settings.damping = 2.5;
    dynamics_settings.mass_combination[0] = 7;   // beyond the combinations: the last one
    dynamics_settings.direction_on[0] = 1;
    dynamics_settings.spectrum[0] = 5;
    dynamics_settings.cutoff_frequency[0] = 33;
    seismic_code = 9;
    run([](HWND dialog) {
        EXPECT_EQ(dynamics_dialog_busy, 1);
        EXPECT_EQ(text(dialog, dynamics_modes_id), "12");
        EXPECT_EQ(text(dialog, dynamics_damping_id), "2.5");
        EXPECT_EQ(text(dialog, dynamics_cutoff_id + 0), "33");
        EXPECT_EQ(text(dialog, dynamics_cutoff_id + 1), "");   // 0 shows blank
        EXPECT_EQ(text(dialog, dynamics_mass_combination_id), "2: Dead + Live");
        EXPECT_EQ(text(dialog, dynamics_spectrum_id), "IBC 2000, Parametric Design Spectra");
        // No spectrum stored: the seismic code's.
        EXPECT_EQ(text(dialog, dynamics_spectrum_id + 1), "ASCE 2010, Parametric Design Spectra");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, dynamics_spectrum_id)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, dynamics_spectrum_id + 1)));
        press(dialog, dynamics_direction_id + 1);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, dynamics_cutoff_id + 1)));
        press(dialog, IDCANCEL);
    });
    seismic_code = 0;
    EXPECT_EQ(dynamics_dialog_busy, 0);
}

TEST_F(DynamicsDialog, StartStoresTypedValuesWithinTheirLimits)
{
    struct {
        const char *modes, *damping, *cutoff;
        int32_t stored_modes;
        double stored_damping, stored_cutoff;
    } cases[] = {
        {"0", "150", "-3", 1, 99.0, 0.0},
        {"900", "-5", "12.5", 500, 0.0, 12.5},
        {"40", "5", "", 40, 5.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        const INT_PTR result = run([&](HWND dialog) {
            set(dialog, dynamics_modes_id, c.modes);
            set(dialog, dynamics_damping_id, c.damping);
            press(dialog, dynamics_direction_id + 2);
            set(dialog, dynamics_cutoff_id + 2, c.cutoff);
            SendDlgItemMessage(dialog, dynamics_method_id, CB_SETCURSEL, 2, 0);
            SendDlgItemMessage(dialog, dynamics_spectrum_id + 2, CB_SETCURSEL, 2, 0);
            press(dialog, IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dynamics_settings.modes, c.stored_modes);
        EXPECT_DOUBLE_EQ(dynamics_settings.damping, c.stored_damping);
        EXPECT_DOUBLE_EQ(dynamics_settings.cutoff_frequency[2], c.stored_cutoff);
        EXPECT_EQ(dynamics_settings.combination_method, combination_gupta);
        EXPECT_EQ(dynamics_settings.spectrum[2], 1);
        EXPECT_EQ(dynamics_settings.direction_on[2], 1);
        EXPECT_EQ(dynamics_dialog_busy, 0);
        init_dynamics_settings(&dynamics_settings);
    }
}

TEST_F(DynamicsDialog, CancelKeepsTheSettingsAndTheSpectra)
{
    dynamics_settings.spectrum[0] = 3;
    const dynamics_settings_record before = dynamics_settings;
    const INT_PTR result = run([](HWND dialog) {
        set(dialog, dynamics_modes_id, "77");
        SendDlgItemMessage(dialog, dynamics_spectrum_id, CB_SETCURSEL, 0, 0);
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dynamics_settings.modes, before.modes);
    EXPECT_EQ(dynamics_settings.spectrum[0], 3);
}

TEST_F(DynamicsDialog, TwoDimensionalProgramNeverAnalysesZ)
{
    product_variant = 1;
    dynamics_settings.direction_on[2] = 1;
    run([](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, dynamics_direction_id + 2), nullptr);
        press(dialog, IDOK);
    });
    EXPECT_EQ(dynamics_settings.direction_on[2], 0);
}

TEST_F(DynamicsDialog, ExistingEigensolutionIsReusedOnlyForTheSameModes)
{
    dynamic_results_present = 1;
    dynamic_solution_modes[0] = 12;
    dynamics_settings.modes = 12;
    plat_answer_message_box(plat_box_answer{IDYES, plat_box_key::none, "An eigensolution for 12 modes is already present!",
                                            "Eigensolution Already Done", false});
    run([](HWND dialog) {
        set(dialog, dynamics_damping_id, "3");
        press(dialog, IDOK);
    });
    EXPECT_EQ(dynamic_results_present, 1);
    EXPECT_DOUBLE_EQ(dynamics_settings.damping, 3.0);

    // Another mode count discards the solution without asking.
    run([](HWND dialog) {
        set(dialog, dynamics_modes_id, "10");
        press(dialog, IDOK);
    });
    EXPECT_EQ(dynamic_results_present, 0);
    EXPECT_EQ(dynamics_settings.modes, 10);
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(DynamicsDialog, FloorModelNeedsAMarkedCaseAndSomeMass)
{
    attached_to_floor = 1;
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "No dynamic solutions are marked!", "Error", false});
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "No mass has been defined", "Error", false});
    const INT_PTR result = run([](HWND dialog) {
        for (int c = 0; c < mass_case_count; ++c) {
            CheckDlgButton(dialog, dynamics_case_id + c, BST_UNCHECKED);
            CheckDlgButton(dialog, dynamics_include_combination_id + c, BST_UNCHECKED);
            CheckDlgButton(dialog, dynamics_include_diaphragm_id + c, BST_UNCHECKED);
        }
        press(dialog, IDOK);   // stays open
        CheckDlgButton(dialog, dynamics_case_id + 1, BST_CHECKED);
        press(dialog, IDOK);   // stays open: no mass
        CheckDlgButton(dialog, dynamics_include_diaphragm_id + 1, BST_CHECKED);
        press(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dynamics_settings.case_requested[1], 1);
    EXPECT_EQ(dynamics_settings.case_requested[0], 0);
    EXPECT_EQ(dynamics_settings.include_diaphragm_mass[1], 1);
    attached_to_floor = 0;
}

} // namespace
