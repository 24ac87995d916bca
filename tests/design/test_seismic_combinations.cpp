// Whether a combination carries seismic categories and seismic loads, by its loaded entries.
#include <gtest/gtest.h>

#include <cstdio>

#include "connections/seismic_combinations.h"
#include "model/frame_tables.h"
#include "tests/support/program/fnd_state.h"

namespace {

class seismic_combinations_test : public fnd_state_test {};

TEST_F(seismic_combinations_test, EntriesWithAFactorDecide)
{
    const struct {
        const char* label;
        double factor;
        int32_t category, load;
    } cases[] = {
        {"DL", 1.0, 0, 0},        {"EL", 1.0, 1, 0},      {"ELZ-Y", 1.0, 1, 0},   {"ELQ", 1.0, 0, 0},
        {"Om*ELX", 1.0, 1, 1},    {"Om*ELX", 0.0, 0, 0},  {"Rho*ELX", 1.0, 1, 0}, {"Rho*SX", 1.0, 0, 1},
        {"Rho*SQ", 1.0, 0, 0},    {"SZ", -1.0, 0, 1},     {"SW", 1.0, 0, 0},      {"  EL  ", 1.0, 1, 0},
    };
    LC_count = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        init_load_combination(&LC_data[0]);
        std::snprintf(LC_data[0].entry_labels[3], label_size, "%s", c.label);
        LC_data[0].factors[3] = c.factor;
        EXPECT_EQ(combination_has_seismic_category(0), c.category);
        EXPECT_EQ(combination_has_seismic_load(0), c.load);
    }
    EXPECT_EQ(combination_has_seismic_category(1), 0);  // beyond the combinations
    EXPECT_EQ(combination_has_seismic_load(-1), 0);
}

}  // namespace
