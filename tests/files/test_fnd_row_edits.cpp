// Deleting and inserting foundation layout rows: gaps closed, counts lowered, references to
// later points renumbered, and nothing left pointing at a removed point.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/program/fnd_state.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_row_deletes.h"
#include "mesh/fnd_mesh_state.h"
#include "model/frame_tables.h"

namespace {

class fnd_row_edits : public fnd_state_test {
protected:
    void add_points(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = 10.0 * i;
        }
        fnd_point_count = count;
    }
    void add_beam(int32_t a, int32_t b)
    {
        fnd_beam& beam = fnd_beams[fnd_beam_count++];
        init_fnd_member(&beam);
        beam.start_point = a;
        beam.end_point = b;
    }
    void add_point_load(int32_t point, int32_t category, double magnitude)
    {
        fnd_point_load& load = fnd_point_loads[fnd_point_load_count++];
        init_fnd_point_load(&load);
        load.point = point;
        load.category = category;
        load.magnitude = magnitude;
    }
};

TEST_F(fnd_row_edits, deleting_a_point_removes_its_items_and_renumbers_the_rest)
{
    add_points(4);
    add_beam(1, 2);
    add_beam(2, 3);
    add_beam(3, 4);
    add_point_load(2, 0, 5.0);
    add_point_load(4, 0, 7.0);
    fnd_slab& slab = fnd_slabs[fnd_slab_count++];
    init_fnd_slab_item(&slab);
    slab.point_count = 3;
    slab.points[0] = 1;
    slab.points[1] = 2;
    slab.points[2] = 3;
    fnd_point_support& support = fnd_point_supports[fnd_point_support_count++];
    init_point_support(&support);
    support.point = 4;
    model_saved = 1;

    delete_point_row(1);  // point 2

    EXPECT_EQ(fnd_point_count, 3);
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 20.0);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].start_point, 2);  // was 3-4
    EXPECT_EQ(fnd_beams[0].end_point, 3);
    ASSERT_EQ(fnd_point_load_count, 1);
    EXPECT_EQ(fnd_point_loads[0].point, 3);
    EXPECT_DOUBLE_EQ(fnd_point_loads[0].magnitude, 7.0);
    EXPECT_EQ(fnd_slab_count, 0);
    EXPECT_EQ(fnd_point_supports[0].point, 3);
    EXPECT_EQ(model_saved, 0);
}

TEST_F(fnd_row_edits, load_rows_are_found_in_the_current_category_or_the_whole_table)
{
    add_points(3);
    add_point_load(1, 0, 1.0);
    add_point_load(2, 1, 2.0);
    add_point_load(3, 1, 3.0);
    cur_point_load_category = 1;

    delete_point_load_row(1, 2);  // second load of category 1
    ASSERT_EQ(fnd_point_load_count, 2);
    EXPECT_DOUBLE_EQ(fnd_point_loads[1].magnitude, 2.0);
    EXPECT_EQ(cur_FNDpoint_load_count, 1);

    delete_point_load_row(0, 1);  // first row of the table
    ASSERT_EQ(fnd_point_load_count, 1);
    EXPECT_DOUBLE_EQ(fnd_point_loads[0].magnitude, 2.0);

    delete_point_load_row(5, 2);  // no such load: nothing changes
    delete_point_load_row(-1, 1);
    EXPECT_EQ(fnd_point_load_count, 1);
}

TEST_F(fnd_row_edits, rows_outside_a_table_change_nothing)
{
    add_points(2);
    add_beam(1, 2);
    model_saved = 1;
    delete_beam_row(0);
    delete_beam_row(2);
    delete_slab_row(0);
    delete_point_row(2);
    EXPECT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_point_count, 2);
    EXPECT_EQ(model_saved, 1);
    delete_beam_row(1);
    EXPECT_EQ(fnd_beam_count, 0);
}

TEST_F(fnd_row_edits, inserted_point_shifts_references_and_takes_a_free_label)
{
    add_points(2);
    set_padded_text(fnd_points[0].label, "P1", label_size - 1);
    set_padded_text(fnd_points[1].label, "p2", label_size - 1);
    add_beam(1, 2);

    EXPECT_EQ(insert_fnd_point(3.0, 4.0, "P", 1, &fnd_point_count), 1);
    EXPECT_EQ(fnd_point_count, 3);
    EXPECT_DOUBLE_EQ(fnd_points[1].z, 3.0);
    EXPECT_DOUBLE_EQ(fnd_points[1].x, 4.0);
    EXPECT_EQ(std::strncmp(fnd_points[1].label, "P3 ", 3), 0);
    EXPECT_EQ(fnd_beams[0].start_point, 1);
    EXPECT_EQ(fnd_beams[0].end_point, 3);

    EXPECT_EQ(insert_fnd_point(0.0, 0.0, "P", 5, &fnd_point_count), -1);
    EXPECT_EQ(fnd_point_count, 3);
}

TEST_F(fnd_row_edits, clearing_generated_points_keeps_the_user_points)
{
    add_points(3);
    fnd_points[1].point_kind = fnd_point_kind_generated;
    add_beam(1, 3);
    fnd_mesh_built = 1;
    clear_generated_points();
    EXPECT_EQ(fnd_point_count, 2);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
    EXPECT_EQ(fnd_mesh_built, 0);
}

}  // namespace
