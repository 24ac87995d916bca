// Category loads at the footing's point from one-category reactions, and the factored
// combination loads built from them.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/footing_combinations.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"

namespace {

constexpr int32_t dead = 0, live = 1, wind = 2;
constexpr int32_t footing_point = 5;

support_reaction reaction_at(int32_t point, double fx, double fy, double fz, double mx, double my, double mz)
{
    support_reaction r;
    init_reaction_result(&r);
    r.item = point;
    r.state = 1;
    const double values[6] = {fx, fy, fz, mx, my, mz};
    for (int32_t k = 0; k < 6; ++k)
        r.values[k] = values[k];
    return r;
}

void set_combination(int32_t row, int32_t solved, std::initializer_list<std::pair<int32_t, double>> entries)
{
    fnd_load_combination& lc = fnd_LC_data[row];
    init_fnd_load_combination(&lc);
    lc.solve = 1;
    lc.solved = solved;
    int32_t e = 0;
    for (const auto& [category, factor] : entries) {
        lc.categories[e] = category;
        lc.factors[e++] = factor;
    }
}

class footing_combinations_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        // Footing turned a quarter turn in plan: local x along global Z, local z along -X.
        footing_axes = {{0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}};
        current_footing_point = footing_point;
        // Dead: another point first, then the footing's point twice (the first one counts).
        dead_list = {reaction_at(3, 50, -90, 7, 1, 1, 1), reaction_at(footing_point, 2, -30, -4, 6, 0, -8),
                     reaction_at(footing_point, 100, 100, 100, 100, 100, 100)};
        // Live: a moment of 0.009 about local z is noise; the total row closes the list.
        live_list = {reaction_at(3, 0, -10, 0, 0, 0, 0), reaction_at(footing_point, 0, -20, 1, 0.009, 0, 3),
                     reaction_at(-99, 0, -30, 1, 0, 0, 0)};
        category_reaction_lists[dead] = dead_list.data();
        category_reaction_lists[live] = live_list.data();
        fnd_results.nreact = 3;
        record = std::make_unique<footing_solution>();
        init_footing_result(record.get());
    }
    void TearDown() override
    {
        for (support_reaction*& list : category_reaction_lists)
            list = nullptr;
        footing_axes = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
        current_footing_point = -1;
        clear_fnd_results_store();
        fnd_state_test::TearDown();
    }
    std::vector<support_reaction> dead_list, live_list;
    std::unique_ptr<footing_solution> record;
};

void expect_load(const category_load& load, int32_t category, double p, double v1, double v2, double m1, double m2)
{
    EXPECT_EQ(category, load.category);
    EXPECT_DOUBLE_EQ(p, load.p) << category;
    EXPECT_DOUBLE_EQ(v1, load.v1) << category;
    EXPECT_DOUBLE_EQ(v2, load.v2) << category;
    EXPECT_DOUBLE_EQ(m1, load.m1) << category;
    EXPECT_DOUBLE_EQ(m2, load.m2) << category;
}

void expect_load(const combination_load& load, double p, double v1, double v2, double m1, double m2)
{
    EXPECT_NEAR(p, load.p, 1e-12);
    EXPECT_NEAR(v1, load.v1, 1e-12);
    EXPECT_NEAR(v2, load.v2, 1e-12);
    EXPECT_NEAR(m1, load.m1, 1e-12);
    EXPECT_NEAR(m2, load.m2, 1e-12);
}

TEST_F(footing_combinations_test, category_loads_are_the_negated_reactions_on_the_footing_axes)
{
    footing_category_loads_init(record->category_loads);
    // Dead F = (2, -30, -4), M = (6, 0, -8): P = 30, V1 = -Fz = 4, V2 = Fx = 2, M1 = -Mz = 8,
    // M2 = Mx = 6.
    expect_load(record->category_loads[dead], dead, 30, 4, 2, 8, 6);
    // Live F = (0, -20, 1), M = (0.009, 0, 3): M2 = 0.009 squares below 0.0001 and becomes 0.
    expect_load(record->category_loads[live], live, 20, -1, 0, -3, 0);
    expect_load(record->category_loads[wind], wind, 0, 0, 0, 0, 0);
    expect_load(record->category_loads[64], 64, 0, 0, 0, 0, 0);

    current_footing_point = 9;  // no reaction anywhere
    footing_category_loads_init(record->category_loads);
    for (int32_t c = 0; c < footing_category_capacity; ++c)
        expect_load(record->category_loads[c], c, 0, 0, 0, 0, 0);
}

TEST_F(footing_combinations_test, the_floor_program_takes_no_reactions)
{
    product_variant_guard floor(0);
    footing_category_loads_init(record->category_loads);
    expect_load(record->category_loads[dead], dead, 0, 0, 0, 0, 0);
}

TEST_F(footing_combinations_test, solved_combinations_take_compacted_factored_sums)
{
    set_combination(0, 1, {{dead, 1.2}, {live, 1.6}});
    set_combination(1, 0, {{dead, 1.0}});
    set_combination(2, 1, {{dead, 1.0}, {live, 1.0}, {wind, 0.5}});
    fnd_LC_count = 3;
    footing_category_loads_init(record->category_loads);
    // Wind has loads in the table but no reaction list: no combination uses it.
    record->category_loads[wind] = {wind, 1000, 1000, 1000, 1000, 1000};
    record->combination_loads[2].p = 77.0;  // stale from an earlier design

    footing_combinations(record->combination_loads, record->category_loads, nullptr);
    // 1.2 (30, 4, 2, 8, 6) + 1.6 (20, -1, 0, -3, 0)
    expect_load(record->combination_loads[0], 68.0, 3.2, 2.4, 4.8, 7.2);
    // Row 2 (the second solved one): D + L
    expect_load(record->combination_loads[1], 50.0, 3.0, 2.0, 5.0, 6.0);
    expect_load(record->combination_loads[2], 0, 0, 0, 0, 0);
}

TEST_F(footing_combinations_test, a_full_combination_list_fills_the_last_entry)
{
    for (int32_t row = 0; row < footing_combination_capacity; ++row)
        set_combination(row, 1, {{dead, 1.0}});
    fnd_LC_count = footing_combination_capacity;
    footing_category_loads_init(record->category_loads);
    footing_combinations(record->combination_loads, record->category_loads, nullptr);
    expect_load(record->combination_loads[0], 30, 4, 2, 8, 6);
    expect_load(record->combination_loads[footing_combination_capacity - 1], 30, 4, 2, 8, 6);
}

}  // namespace
