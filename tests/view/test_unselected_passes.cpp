// The unselected passes: only items with neither the selected nor the locked bit are outlined
// in the unselected colour; any other item, or an inactive one, is left for the main pass.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing_record.h"
#include "tests/view/deflected_view_fixture.h"
#include "view/unselected_passes.h"

namespace {

class UnselectedPasses : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        // A square plate and a unit brick.
        const double at[8][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0},
                                 {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
        for (int32_t n = 0; n < 8; ++n)
            joint(n + 1, at[n][0], at[n][1], at[n][2]);
        plate_count = 1;
        plate_data[0] = plate_record{};
        plate_data[0].plate_flags = 3;
        for (int32_t k = 0; k < 4; ++k)
            plate_data[0].corners[k] = k + 1;
        solid_count = 1;
        solid_data[0] = solid_record{};
        solid_data[0].solid_flags = 3;
        const int32_t brick[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        for (int32_t k = 0; k < 8; ++k)
            solid_data[0].corners[k] = brick[k];
        open_view(2);
        reset_view_isometric(view);
        view->scale = 5.0;
        view->display_options.plate_draw = 1;
        view->display_options.solid_draw = 1;
    }
    struct result {
        size_t lines;
        bool all_grey;
        int32_t left;
    };
    template <typename Pass>
    result run(Pass pass)
    {
        plat_recording_dc rec = plat_create_recording_dc(600, 600);
        int32_t left = 0;
        pass(rec.dc, &left);
        result r{rec.record->lines.size(), true, left};
        for (const plat_line_run& l : rec.record->lines)
            r.all_grey = r.all_grey && l.colour == clr_unselected;
        plat_delete_recording_dc(rec);
        return r;
    }
};

TEST_F(UnselectedPasses, OnlyUnselectedActiveItemsAreOutlined)
{
    auto plates = [](HDC dc, int32_t* left) { draw_unselected_plates(dc, left); };
    auto solids = [](HDC dc, int32_t* left) { draw_unselected_solids(dc, left); };
    struct row {
        uint8_t flags;
        int32_t activity;
        size_t plate_lines, solid_lines;
        int32_t left;
    } rows[] = {{0, 3, 4, 12, 0}, {item_selected, 3, 0, 0, 1}, {item_hidden, 3, 0, 0, 1}, {0, 0, 0, 0, 1}};
    for (const row& r : rows) {
        view->plate_selection[0] = view->solid_selection[0] = r.flags;
        plate_data[0].plate_flags = solid_data[0].solid_flags = r.activity;
        const result p = run(plates), s = run(solids);
        EXPECT_EQ(p.lines, r.plate_lines) << int(r.flags) << " " << r.activity;
        EXPECT_EQ(s.lines, r.solid_lines) << int(r.flags) << " " << r.activity;
        EXPECT_TRUE(p.all_grey && s.all_grey);
        EXPECT_EQ(p.left, r.left);
        EXPECT_EQ(s.left, r.left);
    }
    // Not shown: nothing drawn and nothing left over.
    view->plate_selection[0] = 0;
    plate_data[0].plate_flags = 3;
    view->display_options.plate_draw = 0;
    const result off = run(plates);
    EXPECT_EQ(off.lines, 0u);
    EXPECT_EQ(off.left, 0);
}

}  // namespace
