// Force Square and Force Top Bar of a footing definition reach the design when the definition is
// loaded, and only from their own fields of the record.
#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "core/product_variant.h"
#include "design/footing_flexure_design.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"

namespace {

class footing_definition_flags : public fnd_state_test {
protected:
    void TearDown() override
    {
        footing_force_square = footing_force_top_bar = 0;
        fnd_footing_def_count = footing_def_count = 0;
        fnd_state_test::TearDown();
    }
    product_variant_guard variant_{3};
};

TEST_F(footing_definition_flags, loading_a_definition_sets_force_square_and_force_top_bar)
{
    struct flag_case {
        const char* name;
        int32_t force_square;   // first integer of the record
        int32_t force_top_bar;  // last of the four check-box integers
        int32_t neighbours;     // every other integer option
    };
    const flag_case cases[] = {
        {"both on", 1, 1, 0},
        {"square only", 1, 0, 0},
        {"top bar only", 0, 1, 0},
        {"only the other options on", 0, 0, 1},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.name);
        footing_def d;
        init_footing(&d);
        d.option_a = c.force_square;
        d.options_b[3] = c.force_top_bar;
        d.use_bl = d.is_gross = d.options_b[0] = d.options_b[1] = d.options_b[2] = c.neighbours;
        d.option_c = d.option_d = d.option_e = c.neighbours;
        fnd_footing_defs[0] = d;
        fnd_footing_def_count = 1;
        footing_force_square = footing_force_top_bar = 7;
        load_footing_definition(0);
        EXPECT_EQ(footing_force_square, c.force_square);
        EXPECT_EQ(footing_force_top_bar, c.force_top_bar);
    }

    // A row outside the table leaves the last definition's flags in place.
    footing_force_square = footing_force_top_bar = 1;
    load_footing_definition(1);
    load_footing_definition(-1);
    EXPECT_EQ(footing_force_square, 1);
    EXPECT_EQ(footing_force_top_bar, 1);
}

// The frame programs design from their own footing definitions, the foundation program from its.
TEST_F(footing_definition_flags, each_program_loads_its_own_table)
{
    footing_def frame;
    init_footing(&frame);
    frame.max_length = 96.0;
    frame.option_a = 1;
    footing_defs[0] = frame;
    footing_def_count = 1;
    footing_def own;
    init_footing(&own);
    own.max_length = 8.0;
    fnd_footing_defs[0] = own;
    fnd_footing_def_count = 1;
    {
        product_variant_guard frame_program(2);
        load_footing_definition(0);
        EXPECT_EQ(footing_max_length, 96.0);
        EXPECT_EQ(footing_force_square, 1);
    }
    load_footing_definition(0);
    EXPECT_EQ(footing_max_length, 8.0);
    EXPECT_EQ(footing_force_square, 0);
}

}  // namespace
