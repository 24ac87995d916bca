// Piles, pile caps and the schedules of the foundation plot plan.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/design_cut_flexure.h"
#include "exchange/dxf/plan_dxf_parts.h"
#include "exchange/dxf_exports.h"
#include "model/pile_cap_geometry.h"
#include "settings/global_params.h"
#include "units/unit_labels.h"
#include "tests/exchange/plan_dxf_fixture.h"

namespace {

int count_texts(const std::vector<dxf_entity>& all, const std::string& text, const std::string& layer = "")
{
    int n = 0;
    for (const dxf_entity& e : dxf_of(all, "TEXT", layer))
        n += e.text(1) == text;
    return n;
}

class plan_dxf_schedules : public plan_dxf_test {
protected:
    void SetUp() override
    {
        plan_dxf_test::SetUp();
        if (rebar_data_count == 0)
            init_rebar_data();
    }
    void TearDown() override
    {
        fnd_bm_terms = saved_terms_;
        plan_dxf_test::TearDown();
    }
    // Pile definition 0 (round, 12 in) and pile cap definition 0 of four piles; supports number
    // pile definitions from 0 and cap definitions from 1 (no footing definitions).
    void two_caps_and_three_piles()
    {
        define_pile_cap(2, 12, 3, 12).thickness = 30;
        fnd_pile_defs[0].embed = 6;
        for (double x : {0.0, 20.0}) {
            const int32_t p = point(x, 0);
            support(p, 1);
            pile_cap_record cap;
            cap.point = p;
            cap.definition = 0;
            pile_cap_results.push_back(std::move(cap));
        }
        for (double x : {40.0, 50.0, 60.0})
            support(point(x, 0), 0);
    }
    std::vector<dxf_entity> export_plan()
    {
        const std::string file = path("plan.dxf");
        EXPECT_EQ(export_foundation_plan_dxf(file.c_str()), 1);
        if (ezdxf_available())
            EXPECT_EQ(ezdxf_verdict(file), "");
        return dxf_entities(file);
    }
    fnd_bm_term* saved_terms_ = fnd_bm_terms;
};

TEST_F(plan_dxf_schedules, caps_and_piles_with_their_marks_and_one_pile_schedule_row)
{
    two_caps_and_three_piles();
    EXPECT_EQ(count_pile_placements(0), 3 + 2 * 4);
    const auto all = export_plan();
    EXPECT_EQ(dxf_of(all, "CIRCLE", "S_CONC_PILECAP").size(), 8u);
    EXPECT_EQ(dxf_of(all, "CIRCLE", "S_CONC_PILE").size(), 3u);
    EXPECT_EQ(dxf_of(all, "POLYLINE", "S_CONC_PILECAP").size(), 4u);  // outline and pedestal of each
    EXPECT_EQ(dxf_of(all, "INSERT", "S_CONC_PILECAP_TEXT").size(), 2u);
    EXPECT_EQ(count_texts(all, "PC1"), 2);  // plan and schedule
    EXPECT_EQ(count_texts(all, "PC2"), 2);
    EXPECT_EQ(count_texts(all, "PL1", "S_CONC_PILE_TEXT"), 3 + 1);
    EXPECT_EQ(count_texts(all, "11", "S_CONC_PILE_TEXT"), 1);
    EXPECT_EQ(count_texts(all, "Round", "S_CONC_PILE_TEXT"), 1);
}

// A required area that rounds to one bar puts that bar at half the width.
TEST_F(plan_dxf_schedules, one_bar_stands_at_half_the_width)
{
    two_caps_and_three_piles();
    const design_rule_record& rule = slab_design_rule(fnd_pilecap_defs[0].design_rule);
    const int32_t bottom = rule.rebar_ints[4];
    pile_cap_results[0].required_steel[1] = rebar_data[bottom].area * 0.6;  // bottom x: rounds to 1
    pile_cap_results[0].required_steel[0] = rebar_data[bottom].area * 5;    // bottom z: 5 bars
    double cz[45], cx[45], pz[45], px[45], lz = 0, lx = 0, tip = 0, back = 0;
    int32_t nc = 0, np = 0;
    pile_cap_geometry(0, pile_cap_results[0].point, 0, cz, cx, &lz, &lx, &tip, &back, &nc, pz, px, &np, 0);
    const std::string bar = trimmed(rebar_data[bottom].name);
    const int half = static_cast<int>(lz / 2);
    const int five = static_cast<int>((lx - 2 * rule.cover_bottom) / 4);
    const auto all = export_plan();
    EXPECT_EQ(count_texts(all, bar + "@" + std::to_string(half) + " in", "S_CONC_PILECAP_TEXT"), 1);
    EXPECT_EQ(count_texts(all, bar + "@" + std::to_string(five) + " in", "S_CONC_PILECAP_TEXT"), 1);
}

TEST_F(plan_dxf_schedules, an_empty_cap_callout_layer_drops_marks_axes_and_cap_schedule)
{
    two_caps_and_three_piles();
    dxf_export_settings.layers[dxf_layer_pilecap_callout][0] = '\0';
    const auto all = export_plan();
    EXPECT_EQ(count_texts(all, "PC1"), 0);
    EXPECT_EQ(count_texts(all, "Pile Cap Schedule"), 0);
    EXPECT_EQ(count_texts(all, "x"), 0);
    EXPECT_EQ(count_texts(all, "Pile Schedule"), 1);
}

TEST_F(plan_dxf_schedules, footing_rows_show_na_and_missing_top_bars)
{
    footing_definition(1);
    const int32_t a = point(0, 0), b = point(20, 0);
    support(a, 0);
    footing_solution& r = footing(a, 0, 6, 6);
    r.bottom_bar_count_x = 1;
    r.bottom_bar_count_z = 7;
    support(b, 0);
    footing(b, 0, 6, 6).bottom_bar_count_x = 1;
    const auto all = export_plan();
    const design_rule_record& rule = slab_design_rule(fnd_footing_defs[0].design_rule);
    const std::string bottom = trimmed(rebar_data[rule.rebar_ints[4]].name);
    EXPECT_EQ(count_texts(all, "F1", "S_CONC_FTNG_TEXT"), 3);
    EXPECT_EQ(count_texts(all, "2", "S_CONC_FTNG_TEXT"), 1) << "one row of two footings";
    EXPECT_EQ(count_texts(all, bottom + " @ NA ", "S_CONC_FTNG_TEXT"), 1);
    EXPECT_EQ(count_texts(all, "-", "S_CONC_FTNG_TEXT"), 2) << "both Top cells";
    // Seven z bars over 6 ft less two covers.
    const double s = (72 - 2 * rule.cover_bottom) / 6;
    EXPECT_EQ(count_texts(all, bottom + " @ " + format_spread_number(std::atof(format_fixed_number(s, 2))) + " " + units_labels[label_slot_dimensions] + " max"),
              1);
}

TEST_F(plan_dxf_schedules, a_beam_of_three_spans_gets_nine_location_rows_right_of_the_footing_table)
{
    global_params.fnd_shear_region_count = 2;  // at least three rows per span
    footing_definition(0);
    const int32_t a = point(0, 0), b = point(30, 0);
    support(a, 0);
    footing(a, 0, 4, 4);
    beam(a, b, "GB1");
    fnd_bm_term terms[1] = {};
    cur_tenstl_term spans[3] = {};
    shrstl_term shear[3] = {};
    for (int k = 0; k < 3; ++k) {
        spans[k].span = k + 1;
        spans[k].span_start = 10 * k;
        spans[k].span_end = 10 * k + 10;
        for (auto& bar : spans[k].bars)
            bar[0] = 2, bar[1] = 3;
        spans[k].next = k < 2 ? &spans[k + 1] : nullptr;
        shear[k].next = k < 2 ? &shear[k + 1] : nullptr;
    }
    conc_result_row flex{1, 1, spans}, ties{1, 1, shear};
    terms[0].tenstl = &flex;
    terms[0].shrstl = &ties;
    fnd_bm_terms = terms;
    const auto all = export_plan();
    for (const char* location : {"Start", "Middle", "End"})
        EXPECT_EQ(count_texts(all, location, "S_CONC_BEAM_TEXT"), 3) << location;
    const std::string feet = units_labels[label_slot_lengths];
    EXPECT_EQ(count_texts(all, "3(0 ~ 10 " + feet + ")", "S_CONC_BEAM_TEXT"), 1);
    EXPECT_EQ(count_texts(all, "3(20 ~ 30 " + feet + ")", "S_CONC_BEAM_TEXT"), 1);

    // No pedestal table: the beam table starts 159 column units and the overhang right of the
    // plan's leftmost x, which the footing's left edge sets (2 ft left of the point).
    const double ch = 0.6 * 14, leftmost = -24;
    const dxf_entity* title = dxf_text_entity(all, "Grade Beam Schedule");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->real(10), leftmost + 159 * ch + 120 + 104 * ch / 2, 1e-9);
}

}  // namespace
