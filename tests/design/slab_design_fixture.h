// A foundation in kip-inch units under ACI 318-11 with one 4 ksi concrete (fy 60 ksi), bars #3 to
// #8 at rows 0 to 5, and design rule 0 with #5 slab bars, 3 in covers and spacings of 6 to 18 in
// in 0.5 in steps; the bar table, the rules and the code are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/design_cut_flexure.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "tests/support/program/fnd_state.h"
#include "settings/global_params.h"

class slab_design_test : public fnd_state_test {
protected:
    static constexpr double pi = 3.14159265358979323846;
    static constexpr int32_t aci_318_11 = 16;
    static constexpr int32_t bar_5 = 2;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            saved_rebar_[i] = rebar_data[i];
        saved_rebar_count_ = rebar_data_count;
        saved_code_ = global_params.fnd_concrete_code;
        saved_rule_ = redesign_data[0];
        saved_rule_count_ = member_design_rule_count;
        const char* names[6] = {"#3", "#4", "#5", "#6", "#7", "#8"};
        for (int32_t i = 0; i < 6; ++i) {
            const double d = (i + 3) / 8.0;
            rebar_data[i] = {};
            std::snprintf(rebar_data[i].name, sizeof rebar_data[i].name, "%s", names[i]);
            rebar_data[i].diameter = d;
            rebar_data[i].area = pi * d * d / 4.0;
        }
        rebar_data_count = 6;
        global_params.fnd_concrete_code = aci_318_11;
        set_concrete_code_factors();
        init_fnd_design_rules(&redesign_data[0]);
        rule().cover_top = rule().cover_bottom = 3.0;
        rule().rebar_ints[0] = rule().rebar_ints[1] = bar_5;
        rule().spacings[0] = rule().spacings[2] = 18.0;
        rule().spacings[1] = rule().spacings[3] = 6.0;
        rule().rebar_value_a = 0.5;  // increment
        rule().rebar_value_b = 3.0;  // slab side cover
        member_design_rule_count = 1;
        init_concrete_material(&mat_conc_data[0]);
        mat_conc_data[0].fc = 4.0;
        mat_conc_data[0].fy_flexure = 60.0;
        mat_conc_data[0].fy_shear = 60.0;
        mat_conc_data[0].weight_density = 0.150 / 1728.0;
        mat_conc_data[0].elastic_modulus = 3605.0;
        mat_conc_count = 1;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        clear_all_warning_logs();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            rebar_data[i] = saved_rebar_[i];
        rebar_data_count = saved_rebar_count_;
        global_params.fnd_concrete_code = saved_code_;
        set_concrete_code_factors();
        redesign_data[0] = saved_rule_;
        member_design_rule_count = saved_rule_count_;
        fnd_state_test::TearDown();
    }
    static design_rule_record& rule() { return redesign_data[0]; }
    static double ab5() { return pi * 0.625 * 0.625 / 4.0; }
    // A free cut of b x h (in) of material 0 and rule 0 with the bending envelope (kip-in).
    static design_cut free_cut(double b, double h, double q4_max, double q4_min)
    {
        design_cut cut;
        init_design_cut(&cut);
        std::snprintf(cut.label, sizeof cut.label, "X1");
        cut.width = b;
        cut.thickness = h;
        cut.force_envelope[4][0] = q4_max;
        cut.force_envelope[4][1] = q4_min;
        return cut;
    }
    static std::vector<std::string> warnings()
    {
        std::vector<std::string> out;
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string s = log.entries[i];
            s.erase(s.find_last_not_of(' ') + 1);
            out.push_back(s);
        }
        return out;
    }

private:
    rebar_size saved_rebar_[rebar_data_capacity] = {};
    int32_t saved_rebar_count_ = 0, saved_code_ = 0, saved_rule_count_ = 0;
    design_rule_record saved_rule_{};
};
