// A units change followed by the reverse change gives back every value of a foundation model
// holding every table and result kind: doubles to 1e-9 relative, markers bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/units/rich_fnd_model.h"

namespace {

struct round_trip_case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> there;  // kind, choice; back is choice 0
};

class UnitChangeRoundTrip : public fnd_state_test, public ::testing::WithParamInterface<round_trip_case> {
protected:
    void TearDown() override
    {
        rich_model::clear();
        fnd_state_test::TearDown();
    }
};

TEST_P(UnitChangeRoundTrip, GivesBackEveryValue)
{
    rich_model::start_imperial();
    rich_model::value_source source;
    rich_model::fill(source);
    const rich_model::snapshot before = rich_model::take_snapshot();

    std::vector<std::pair<int32_t, int32_t>> back;
    for (const auto& [kind, choice] : GetParam().there)
        back.emplace_back(kind, 0);
    snapshot_unit_settings();
    for (const auto& [kind, choice] : GetParam().there)
        unit_choice_of(units_selection, kind) = choice;
    convert_model_units(1);
    const rich_model::snapshot there = rich_model::take_snapshot();
    snapshot_unit_settings();
    for (const auto& [kind, choice] : back)
        unit_choice_of(units_selection, kind) = choice;
    convert_model_units(1);

    EXPECT_GT(rich_model::expect_close(before, there, 1e300), 0) << "the change moved nothing";
    rich_model::expect_close(before, rich_model::take_snapshot(), 1e-9);

    // Markers, bit for bit.
    EXPECT_EQ(fnd_pile_defs[0].comp_stiffness, rigid_stiffness);
    EXPECT_EQ(fnd_footing_solutions[0]->vu_punching[1], -999.0);
    EXPECT_EQ(fnd_footing_solutions[0]->neutral_axis_x[2], -1.0);
    EXPECT_EQ(fnd_footing_solutions[0]->as_req_x[3], 999.0);
    EXPECT_EQ(fnd_results.combinations[0].reactions[0].values[1], 1.234e-10);
    EXPECT_EQ(pile_cap_results[0].pedestal.tie_spacing, -1.0);
    EXPECT_EQ(free_design_cuts[0].top.as, -2.0);
    EXPECT_EQ(free_design_cuts[0].bottom.as_required, -1.0);
    EXPECT_EQ(db_bm_flex_layers[0].end, -50.0);
    EXPECT_EQ(fnd_footing_solutions[0]->tie_spacing_whole, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnitChangeRoundTrip,
    ::testing::Values(round_trip_case{"FeetMetres", {{unit_kind_lengths, 2}}},
                      round_trip_case{"InchesMillimetres", {{unit_kind_dimensions, 2}}},
                      round_trip_case{"KipsKilonewtons", {{unit_kind_forces, 2}}},
                      round_trip_case{"FahrenheitCelsius", {{unit_kind_temperatures, 1}}},
                      // Every kind at once: the standard metric set.
                      round_trip_case{"StandardMetric",
                                      {{1, 2}, {2, 2}, {3, 2}, {4, 7}, {5, 3}, {6, 2}, {7, 1}, {8, 2}, {9, 4},
                                       {10, 4}, {11, 5}, {12, 2}, {13, 2}}}),
    [](const ::testing::TestParamInfo<round_trip_case>& info) { return std::string(info.param.name); });

}  // namespace
