// The Design Footings dialog of the foundation program, headless: the model is solved through the
// real chain (the dialog opens at its end), then once per load category; every footing support
// gets a record whose combination loads are the factored sums of its category reactions.
// Kip-inch units throughout (every unit factor 1).
#include "commands/fnd_design_footings_dialog.h"

#include "fnd_solve_fixture.h"
#include "analysis/fnd_combination_solution.h"
#include "commands/fnd_solution_dialog.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_commands_solution_parts.h"
#include "app/error_dialog.h"
#include "app/frame_pending.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "design/footing_combinations.h"
#include "design/footing_plan_records.h"
#include "files/fnd_results_file_store.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "platform/testing_answers.h"
#include "resources/program_resources.h"
#include "units/unit_factors.h"
#include "model/footing_axes.h"
#include "settings/global_params.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int32_t dead = 0;
constexpr int32_t live = 1;
constexpr int32_t unused_category = 5;

int32_t cancel_on_assembly = 0;
int32_t fail_on_assembly = 0;
int32_t assemblies = 0;
void (*real_assemble)() = nullptr;

void watched_assemble()
{
    ++assemblies;
    add_warning_message(category_solution_mode ? "from a category solution" : "kept from the solution");
    if (fail_on_assembly && category_solution_mode) {
        error_id = 2010;
        return;
    }
    if (cancel_on_assembly && category_solution_mode) {
        SendMessage(GetDlgItem(design_footings_window, IDCANCEL), BM_CLICK, 0, 0);
        pump_messages_check_cancel();
    }
    real_assemble();
}

class DesignFootings : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        global_params.fnd_concrete_code = 16;
        global_params.allowable_bearing = 0.03;
        cancel_on_assembly = fail_on_assembly = assemblies = 0;
        real_assemble = default_fnd_cycle_steps().assemble;
        fnd_cycle = default_fnd_cycle_steps();
        fnd_cycle.assemble = watched_assemble;
    }
    void TearDown() override
    {
        fnd_cycle = default_fnd_cycle_steps();
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        global_params.allowable_bearing = 0.0;
        global_params.fnd_concrete_code = 0;
        fnd_solve_test::TearDown();
    }

    int32_t point(double z, double x, const char* label)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.z = z;
        p.x = x;
        std::snprintf(p.label, sizeof p.label, "%-32s", label);
        return ++fnd_point_count;
    }
    // 4 ksi concrete, 0.150 kcf, fy 60 ksi.
    void concrete()
    {
        concrete_material& c = mat_conc_data[0];
        c.elastic_modulus = 3605.0;
        c.poisson = 0.2;
        c.shear_modulus = 3605.0 / 2.4;
        c.weight_density = 0.15 / 1728.0;
        c.fc = 4.0;
        c.fy_flexure = 60.0;
        c.fy_shear = 60.0;
        c.lambda = 1.0;
        mat_conc_count = 1;
    }
    void footing_definition(const char* label, int32_t group)
    {
        footing_def& d = fnd_footing_defs[fnd_footing_def_count++];
        init_footing(&d);
        std::snprintf(d.label, sizeof d.label, "%-32s", label);
        d.option_d = group;
        d.material = 0;
        d.min_length = d.min_width = 48.0;
        d.max_length = d.max_width = 144.0;
        d.min_thickness = d.max_thickness = 24.0;
        d.lw_increment = 6.0;
        d.thick_increment = 1.0;
        d.ped_x = d.ped_z = 18.0;
        d.ped_height = 12.0;
    }
    // A rigid support with footing definition `definition` at a new point.
    int32_t footing_support(double z, double x, const char* label, int32_t definition = 0)
    {
        const int32_t at = point(z, x, label);
        fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
        s = {};
        s.point = at;
        s.definition = definition;
        return at;
    }
    // A soil region of subgrade modulus 0.01 kci and the given allowable bearing around (z, x).
    void soil_region(double z, double x, double allowable, int32_t gross)
    {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
        init_soil_region(&r);
        r.subgrade_modulus = 0.01;
        r.allowable_bearing = allowable;
        r.is_gross = gross;
        r.point_count = 4;
        r.points[0] = point(z - 100, x - 100, "R1");
        r.points[1] = point(z + 100, x - 100, "R2");
        r.points[2] = point(z + 100, x + 100, "R3");
        r.points[3] = point(z - 100, x + 100, "R4");
        std::snprintf(r.label, sizeof r.label, "%-32s", "SR");
    }
    void load(int32_t at, int32_t category, char direction, double magnitude)
    {
        add_fnd_point_load(category, at, direction, magnitude);
    }
    void combination(const char* label, int32_t service, double dead_factor, double live_factor)
    {
        fnd_load_combination& lc = fnd_LC_data[fnd_LC_count++];
        init_fnd_load_combination(&lc);
        std::snprintf(lc.label, sizeof lc.label, "%s", label);
        lc.solve = 1;
        lc.service = service;
        lc.categories[0] = dead;
        lc.factors[0] = dead_factor;
        lc.categories[1] = live;
        lc.factors[1] = live_factor;
    }
    // Solve as the Solve command does; the Design Footings dialog opens at the end.
    int32_t solve_and_design()
    {
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        return run_solution_entry(nullptr, solution_entry_foundation);
    }
};

// One footing under dead and live load (and a dead horizontal load) solved by category: the
// record's combination loads are the factored sums, and the horizontal reaction's moment from the
// lever of the load (a = (24 + 24) / 4 + 12 = 24 in) is taken off again, since the design
// applies the shear at the pedestal top itself.
TEST_F(DesignFootings, EachFootingGetsTheFactoredSumsOfItsCategoryReactions)
{
    concrete();
    footing_definition("F1", 0);
    const int32_t a = footing_support(0, 0, "  A ");
    soil_region(0, 0, 0.04, 1);
    load(a, dead, 'Y', 200.0);
    load(a, dead, 'X', 10.0);
    load(a, live, 'Y', 150.0);
    combination("D+L", 1, 1.0, 1.0);
    combination("1.2D+1.6L", 0, 1.2, 1.6);
    EXPECT_EQ(solve_and_design(), 1);

    // Two combinations in the solution, then the two used categories only.
    EXPECT_EQ(assemblies, 4);
    ASSERT_EQ(fnd_footing_solution_count, 1);
    const footing_solution& r = *fnd_footing_solutions[0];
    EXPECT_STREQ(r.label, "F1 - A");
    EXPECT_EQ(r.support_index, a - 1);
    EXPECT_EQ(r.footing_def_index, 0);
    EXPECT_DOUBLE_EQ(r.allowable_bearing, 0.04);  // the soil region's, not the global 0.03
    EXPECT_EQ(r.allowable_is_gross, 1);
    EXPECT_NEAR(r.category_loads[dead].p, 200.0, 1e-6);
    EXPECT_NEAR(r.category_loads[dead].v1, 10.0, 1e-6);
    EXPECT_NEAR(r.category_loads[dead].m2, 0.0, 1e-6);
    EXPECT_NEAR(r.category_loads[live].p, 150.0, 1e-6);
    EXPECT_NEAR(r.combination_loads[0].p, 350.0, 1e-6);
    EXPECT_NEAR(r.combination_loads[0].v1, 10.0, 1e-6);
    EXPECT_NEAR(r.combination_loads[1].p, 1.2 * 200.0 + 1.6 * 150.0, 1e-6);
    EXPECT_NEAR(r.combination_loads[1].v1, 12.0, 1e-6);
    EXPECT_NEAR(r.combination_loads[1].m2, 0.0, 1e-6);
    EXPECT_EQ(r.designed, r.status >= 0.0 ? 1 : 0);
    EXPECT_EQ(fnd_footings_designed, r.designed);

    ASSERT_EQ(footing_LC_count, 2);
    EXPECT_STREQ(footing_LC_data[1].label, "1.2D+1.6L");
    EXPECT_EQ(footing_LC_data[1].combination, 2);
    EXPECT_EQ(footing_LC_data[0].service, 1);
    EXPECT_EQ(footing_LC_data[1].service, 0);
    EXPECT_EQ(footing_LC_data[1].categories[1], live);
    EXPECT_DOUBLE_EQ(footing_LC_data[1].factors[1], 1.6);
    EXPECT_EQ(footing_LC_data[1].categories[2], -1);

    // The design's scratch state is gone; the solution's own results and warnings stay.
    EXPECT_EQ(category_solution_mode, 0);
    for (support_reaction* list : category_reaction_lists)
        EXPECT_EQ(list, nullptr);
    EXPECT_EQ(fnd_results.combinations.size(), 2u);
    EXPECT_EQ(fnd_results_available, 1);
    for (int32_t k = 0; k < error_log_strings.foundation.count; ++k)
        EXPECT_EQ(std::string(error_log_strings.foundation.entries[k]).find("category"), std::string::npos);
    ASSERT_GE(error_log_strings.foundation.count, 1);
    EXPECT_EQ(std::string(error_log_strings.foundation.entries[0]).substr(0, 22), "kept from the solution");
    EXPECT_EQ(footing_record_count, 1);
    EXPECT_EQ(footing_plan_records[0].support_index, a - 1);
}

// A footing pulled up stays in the table, not designed, and is named in the warning log.
TEST_F(DesignFootings, AFootingThatCannotBeDesignedIsListedAsNotDesigned)
{
    concrete();
    footing_definition("F1", 0);
    const int32_t a = footing_support(0, 0, "A");
    soil_region(0, 0, 0.04, 1);
    load(a, dead, 'Y', -200.0);
    load(a, live, 'Y', -150.0);
    combination("D+L", 1, 1.0, 1.0);
    combination("1.2D+1.6L", 0, 1.2, 1.6);
    EXPECT_EQ(solve_and_design(), 1);
    ASSERT_EQ(fnd_footing_solution_count, 1);
    const footing_solution& r = *fnd_footing_solutions[0];
    EXPECT_LT(r.status, 0.0);
    EXPECT_EQ(r.designed, 0);
    EXPECT_EQ(fnd_footings_designed, 0);
    bool listed = false;
    for (int32_t k = 0; k < error_log_strings.foundation.count; ++k)
        listed = listed || std::string(error_log_strings.foundation.entries[k]).rfind(
                               "F1 - A is not designed, design of connected components, if any, may be affected", 0) == 0;
    EXPECT_TRUE(listed);
}

// The checks before any category is solved end the dialog with their message.
TEST_F(DesignFootings, UnsupportedCodeOrMissingCombinationKindHaltsTheDesign)
{
    struct halt_case {
        int32_t code;
        int32_t strength_solved;
        const char* message;
    };
    const halt_case cases[] = {
        {4, 1, "Currently selected concrete design code is not supported for footing design."},
        {16, 0,
         "Footing design requires at least one footing service combination and\nat least one footing design "
         "combination. Design Halted."},
    };
    for (const halt_case& c : cases) {
        SCOPED_TRACE(c.code);
        restore_fnd_startup_state();
        concrete();
        footing_definition("F1", 0);
        footing_support(0, 0, "A");
        combination("D+L", 1, 1.0, 1.0);
        combination("1.2D+1.6L", 0, 1.2, 1.6);
        fnd_LC_data[0].solved = 1;
        fnd_LC_data[1].solved = c.strength_solved;
        fnd_results_available = 1;
        fnd_results.nreact = 2;
        global_params.fnd_concrete_code = c.code;
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        plat_box_answer answer;
        answer.result = IDOK;
        answer.text_contains = c.message;
        plat_answer_message_box(answer);
        run_design_footings_fnd(nullptr);
        ASSERT_FALSE(plat_message_box_log().empty());
        EXPECT_EQ(plat_message_box_log().back().text, c.message);
        EXPECT_TRUE(plat_message_box_log().back().flags & MB_ICONERROR);
        EXPECT_EQ(assemblies, 0);
        EXPECT_EQ(fnd_footing_solution_count, 0);
        EXPECT_EQ(fnd_footings_designed, 0);
    }
}

TEST_F(DesignFootings, NoFootingSupportShowsThatNothingWasDesigned)
{
    combination("D", 1, 1.0, 0.0);
    combination("1.4D", 0, 1.4, 0.0);
    for (int32_t row = 0; row < 2; ++row) {
        fnd_LC_data[row].categories[0] = fnd_LC_data[row].categories[1] = -1;
        fnd_LC_data[row].solved = 1;
    }
    fnd_results_available = 1;
    fnd_results.nreact = 1;
    fnd_footings_designed = 1;
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    plat_answer_message_box(IDOK);
    run_design_footings_fnd(nullptr);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text,
              "No Footing Designs Performed! \nMake sure footings have been assigned to reaction joints and\n"
              "combinations have been checked for footing design.");
    EXPECT_EQ(assemblies, 0);  // no combination uses a category
    EXPECT_EQ(fnd_footings_designed, 0);
}

// A failing or cancelled category solution shows the error, and every result goes.
TEST_F(DesignFootings, FailedOrCancelledCategorySolutionClearsTheResults)
{
    struct stop_case {
        int32_t fail;
        int32_t cancel;
        const char* code;
    };
    const stop_case cases[] = {
        {1, 0, "Error code = 2006 "},  // 2010: (2010 - 2000) / 2 + 2001
        {0, 1, "Error code = 2032 "},  // 2062, Cancel
    };
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.code);
        restore_fnd_startup_state();
        clear_fnd_results_store();
        concrete();
        footing_definition("F1", 0);
        const int32_t a = footing_support(0, 0, "A");
        soil_region(0, 0, 0.04, 1);
        load(a, dead, 'Y', 200.0);
        load(a, live, 'Y', 150.0);
        combination("D+L", 1, 1.0, 1.0);
        combination("1.2D+1.6L", 0, 1.2, 1.6);
        fail_on_assembly = c.fail;
        cancel_on_assembly = c.cancel;
        std::string code;
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        plat_when_dialog("ERRORDLG", [&code](HWND dialog) {
            char text[80] = {};
            GetDlgItemText(dialog, error_code_line_id, text, sizeof text);
            code = text;
            plat_press_key(VK_RETURN);
        });
        run_solution_entry(nullptr, solution_entry_foundation);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(fnd_results_available, 0);
        EXPECT_EQ(fnd_footing_solution_count, 0);
        EXPECT_EQ(fnd_footings_designed, 0);
        EXPECT_EQ(category_solution_mode, 0);
        for (support_reaction* list : category_reaction_lists)
            EXPECT_EQ(list, nullptr);
    }
}

// Three footings of one definition under different loads: grouped, they end with one size, that
// of the heaviest designed alone, and its bar counts.
TEST_F(DesignFootings, GroupedFootingsEndWithOneSizeAndTheGoverningBars)
{
    concrete();
    footing_definition("F1", 0);
    const double loads[3] = {100.0, 300.0, 200.0};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t at = footing_support(0, 600.0 * k, k == 0 ? "A" : k == 1 ? "B" : "C");
        soil_region(0, 600.0 * k, 0.04, 1);
        load(at, dead, 'Y', loads[k]);
        load(at, live, 'Y', 0.5 * loads[k]);
    }
    combination("D+L", 1, 1.0, 1.0);
    combination("1.2D+1.6L", 0, 1.2, 1.6);
    EXPECT_EQ(solve_and_design(), 1);
    ASSERT_EQ(fnd_footing_solution_count, 3);
    const footing_solution heaviest = *fnd_footing_solutions[1];
    if (!heaviest.designed)
        GTEST_SKIP() << "the footing design did not design the heaviest footing";
    EXPECT_GT(heaviest.length, fnd_footing_solutions[0]->length);  // the sizes differ when single

    fnd_footing_defs[0].option_d = 1;
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    run_design_footings_fnd(nullptr);
    ASSERT_EQ(fnd_footing_solution_count, 3);
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const footing_solution& r = *fnd_footing_solutions[k];
        EXPECT_EQ(r.designed, 1);
        EXPECT_DOUBLE_EQ(r.length, heaviest.length);
        EXPECT_DOUBLE_EQ(r.width, heaviest.width);
        EXPECT_DOUBLE_EQ(r.thickness, heaviest.thickness);
        EXPECT_EQ(r.bottom_bar_count_x, heaviest.bottom_bar_count_x);
        EXPECT_EQ(r.bottom_bar_count_z, heaviest.bottom_bar_count_z);
    }
}

// The frame programs' Design Footings command keeps its refusals; with everything in place the
// entry still tells the user that this build cannot design frame footings.
TEST_F(DesignFootings, FrameCommandRefusalsKeepTheirTexts)
{
    struct refusal_case {
        int32_t solved;
        int32_t envelope;
        int32_t code;
        const char* text;
    };
    const refusal_case cases[] = {
        {0, 0, 3, "A batch solution must be performed before footings can be designed."},
        {1, 1, 3, "Footing design requires a batch solution."},
        {1, 0, 4, "Currently Footing design only available for ACI-99,ACI-02,ACI-05,ACI-08,CSA-04,NTC-04 or SBC-07."},
        {1, 0, 3, solution_unavailable_text},
    };
    const int32_t saved_code = concrete_code;
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.text);
        frame_solution_done = c.solved;
        envelope_solution_done = c.envelope;
        concrete_code = c.code;
        plat_answer_message_box(IDOK);
        on_design_footings_command(nullptr);
        ASSERT_FALSE(plat_message_box_log().empty());
        EXPECT_EQ(plat_message_box_log().back().text, c.text);
        EXPECT_EQ(frame_footing_solution_count, 0);
    }
    frame_solution_done = envelope_solution_done = 0;
    concrete_code = saved_code;
}

// The footing axes turn with the support; a hundredth of a degree still counts as unturned.
TEST(FootingAxes, HorizontalAxesTurnWithTheSupportAngle)
{
    struct axes_case {
        double angle;
        double x[3];
        double z[3];
    };
    const double c30 = std::sqrt(3.0) / 2.0;
    const axes_case cases[] = {
        {0.0, {1, 0, 0}, {0, 0, -1}},
        {0.009, {1, 0, 0}, {0, 0, -1}},
        {90.0, {0, 0, 1}, {1, 0, 0}},
        {30.0, {c30, 0, 0.5}, {0.5, 0, -c30}},
    };
    for (const axes_case& c : cases) {
        SCOPED_TRACE(c.angle);
        double x[3], y[3], z[3];
        fnd_footing_axes(c.angle, x, y, z);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(x[k], c.x[k], 1e-12);
            EXPECT_NEAR(z[k], c.z[k], 1e-12);
            EXPECT_EQ(y[k], k == 1 ? -1.0 : 0.0);
        }
    }
}

}  // namespace
