// The undo ring of whole-model snapshots: what a snapshot brings back, how the ring counts its
// steps, and how a damaged slot or a failed write leaves the model alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "files/fnd_results_file.h"
#include "model/drawing_grids.h"
#include "model/undo_ring.h"
#include "model/undo_snapshots.h"
#include "platform/paths.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "tests/support/program/floor_builders.h"
#include "tests/support/program/fnd_state.h"
#include "tests/support/recording_progress.h"
#include "units/model_unit_conversion.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "walls/wood_schedules.h"

namespace {

std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

class UndoRing : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        undo_levels = 100;
        delete_undo_files();
        fnd_results_available = 0;
        fnd_results_state = 0;
    }
    void TearDown() override
    {
        undo_levels = 100;
        delete_undo_files();
        product_variant = 3;
        frame_solution_done = 0;
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        fnd_state_test::TearDown();
    }

    // One edit as the tools make it: the snapshot first, then the change.
    template <class Change>
    void edit(Change change)
    {
        save_undo_state();
        change();
    }

    static void set_point(int32_t row, double x, double z, const char* label)
    {
        init_fnd_point(&fnd_points[row]);
        fnd_points[row].x = x;
        fnd_points[row].z = z;
        std::snprintf(fnd_points[row].label, label_size, "%s", label);
        if (fnd_point_count <= row)
            fnd_point_count = row + 1;
    }

    // A layout touching every kind of block the foundation program keeps.
    static void build_layout()
    {
        set_point(0, 0, 0, "P1");
        set_point(1, 120, 0, "P2");
        set_point(2, 120, 96, "P3");
        fnd_beam_count = 1;
        init_fnd_member(&fnd_beams[0]);
        fnd_beams[0].start_point = 0;
        fnd_beams[0].end_point = 1;
        std::snprintf(fnd_beams[0].shape, label_size, "%s", "12x24");
        fnd_slab_count = 1;
        init_fnd_slab_item(&fnd_slabs[0]);
        fnd_slabs[0].thickness = 10.0;
        fnd_slabs[0].point_count = 3;
        for (int32_t i = 0; i < 3; ++i)
            fnd_slabs[0].points[i] = i;
        fnd_soil_region_count = 1;
        init_soil_region(&fnd_soil_regions[0]);
        fnd_soil_regions[0].subgrade_modulus = 150.0;
        add_fnd_point_load(1, 2, 'Y', -25.0);
        fnd_line_load_count = 1;
        init_fnd_line_load(&fnd_line_loads[0]);
        fnd_line_loads[0].start_magnitude = -2.5;
        fnd_point_support_count = 1;
        init_point_support(&fnd_point_supports[0]);
        fnd_point_supports[0].point = 2;
        fnd_footing_def_count = 1;
        init_footing(&fnd_footing_defs[0]);
        fnd_footing_defs[0].max_length = 144.0;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        std::snprintf(fnd_LC_data[0].label, 16, "%s", "DL + LL");
        pg_h_count = 1;
        pg_h_location[0] = 30.0;
        std::snprintf(pg_h_label[0], label_size, "%s", "A");
        global_params.fnd_merge_tolerance = 0.25;
        std::snprintf(blc_description[4], label_size, "%s", "Snow");
        design_cut cut{};
        cut.thickness = 10.0;
        free_design_cuts.push_back(cut);
        fnd_strip_count = 1;
        init_design_strip(&fnd_strips[0]);
        fnd_strip_cuts[0].assign(2, cut);
        fnd_strip_cuts[0][1].width = 48.0;
        wood_schedule schedule{};
        std::snprintf(schedule.name, label_size, "%s", "Shear wall A");
        schedule.rows.resize(2);
        schedule.rows[1].shear_capacity = 0.31;
        wood_schedules.nodes.push_back(schedule);
    }

    static std::string live_snapshot()
    {
        char folder[MAX_PATH];
        GetTempPath(sizeof folder, folder);
        const std::string path = std::string(folder) + "live_model.bin";
        EXPECT_TRUE(write_undo_snapshot(plat_fopen(path.c_str(), "wb")));
        std::string bytes = file_bytes(path);
        std::remove(path.c_str());
        return bytes;
    }
};

TEST_F(UndoRing, UndoBringsBackTheWholeLayoutAndRedoTheLaterOne)
{
    const size_t schedules = wood_schedules.nodes.size();
    edit(build_layout);
    const std::string layout = live_snapshot();
    edit([] {
        fnd_points[0].x = 999.0;
        std::snprintf(fnd_beams[0].shape, label_size, "%s", "24x36");
        fnd_slab_count = 0;
        fnd_point_load_count = 0;
        fnd_LC_count = 2;
        pg_h_count = 0;
        global_params.fnd_merge_tolerance = 1.0;
        std::snprintf(blc_description[4], label_size, "%s", "Wind");
        free_design_cuts.clear();
        fnd_strip_cuts[0].resize(1);
        set_point(3, 5, 5, "P4");
        wood_schedules.nodes.back().rows.clear();
    });

    undo_from_current_state();
    EXPECT_EQ(live_snapshot(), layout) << "every table as it stood before the last edit";
    EXPECT_EQ(fnd_point_count, 3);
    EXPECT_EQ(fnd_points[0].x, 0.0);
    EXPECT_STREQ(fnd_beams[0].shape, "12x24");
    EXPECT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].thickness, 10.0);
    EXPECT_EQ(fnd_point_load_count, 1);
    EXPECT_EQ(fnd_point_loads[0].magnitude, -25.0);
    EXPECT_EQ(fnd_LC_count, 1);
    EXPECT_EQ(pg_h_count, 1);
    EXPECT_STREQ(pg_h_label[0], "A");
    EXPECT_EQ(global_params.fnd_merge_tolerance, 0.25);
    EXPECT_STREQ(blc_description[4], "Snow");
    ASSERT_EQ(free_design_cuts.size(), 1u);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 2u);
    EXPECT_EQ(fnd_strip_cuts[0][1].width, 48.0);
    ASSERT_EQ(wood_schedules.nodes.size(), schedules + 1);
    ASSERT_EQ(wood_schedules.nodes.back().rows.size(), 2u);
    EXPECT_EQ(wood_schedules.nodes.back().rows[1].shear_capacity, 0.31);
    EXPECT_EQ(undo_count, 2);
    EXPECT_EQ(redo_count, 1);

    undo_last_edit(1);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(fnd_points[0].x, 999.0);
    EXPECT_EQ(fnd_slab_count, 0);
    EXPECT_TRUE(free_design_cuts.empty());
    EXPECT_EQ(fnd_strip_cuts[0].size(), 1u);
    EXPECT_EQ(redo_count, 0);

    // Back twice: the empty model before the first edit.
    undo_from_current_state();
    undo_from_current_state();
    EXPECT_EQ(fnd_point_count, 0);
    EXPECT_EQ(fnd_beam_count, 0);
    EXPECT_EQ(fnd_strip_count, 0);
    EXPECT_TRUE(fnd_strip_cuts[0].empty());
    EXPECT_EQ(wood_schedules.nodes.size(), schedules);
}

TEST_F(UndoRing, StepsFollowTheRing)
{
    auto mark = [](double x) { return [x] { set_point(0, x, 0, "P"); }; };

    // Undo off: no files, and undo does nothing.
    undo_levels = 0;
    EXPECT_EQ(save_undo_state(), 0);
    undo_levels = 100;
    EXPECT_FALSE(exists(undo_slot_path(0)));

    // One snapshot is not enough for an undo; the second edit can be undone.
    edit(mark(1));
    undo_last_edit(0);
    EXPECT_EQ(fnd_points[0].x, 1.0);
    edit(mark(2));
    undo_last_edit(0);
    EXPECT_EQ(fnd_points[0].x, 1.0) << "the state before the second edit";

    // Undo, then a new edit: nothing is left to redo.
    delete_undo_files();
    edit(mark(3));
    edit(mark(4));
    undo_from_current_state();
    EXPECT_EQ(fnd_points[0].x, 3.0);
    edit(mark(5));
    EXPECT_EQ(redo_count, 0);
    undo_last_edit(1);
    EXPECT_EQ(fnd_points[0].x, 5.0);

    // Results current: no snapshot, in the foundation and the frame programs alike.
    fnd_results_available = 1;
    EXPECT_EQ(save_undo_state(), 0);
    fnd_results_available = 0;
    product_variant = 2;
    frame_solution_done = 1;
    EXPECT_EQ(save_undo_state(), 0);
    frame_solution_done = 0;

    // The 2D program names its slots apart; deleting the files after a switch takes both names.
    product_variant = 1;
    EXPECT_NE(undo_slot_path(7).find("/_u27.tmp"), std::string::npos);
    EXPECT_EQ(save_undo_state(), 1);
    const std::string two_d = undo_slot_path(undo_slot == 0 ? undo_levels - 1 : undo_slot - 1);
    EXPECT_TRUE(exists(two_d));
    product_variant = 3;
    EXPECT_NE(undo_slot_path(7).find("/_ud7.tmp"), std::string::npos);
    delete_undo_files();
    EXPECT_FALSE(exists(two_d));
    EXPECT_FALSE(exists(undo_slot_path(0)));
}

// The Undo command keeps the state now in the slot it steps back onto, across the ring's end too.
TEST_F(UndoRing, UndoCommandStepsBackOverTheRingsEnd)
{
    undo_levels = 3;
    edit([] { set_point(0, 1, 0, "P"); });
    edit([] { set_point(0, 2, 0, "P"); });
    ASSERT_EQ(undo_slot, 2);
    undo_from_current_state();  // the state now goes to slot 2 and the ring wraps to 0
    EXPECT_EQ(fnd_points[0].x, 1.0);
    undo_last_edit(1);
    EXPECT_EQ(fnd_points[0].x, 2.0);
}

TEST_F(UndoRing, HundredSlotsKeepNinetyNineStepsOfAHundredAndFiftyEdits)
{
    for (int32_t k = 1; k <= 150; ++k)
        edit([k] { set_point(0, k, 0, "P"); });
    EXPECT_EQ(undo_count, 100);
    EXPECT_EQ(undo_slot, 50);
    for (int32_t slot = 0; slot < 100; ++slot) {
        EXPECT_TRUE(exists(undo_slot_path(slot))) << slot;
        EXPECT_FALSE(exists(undo_slot_path(slot) + ".part")) << slot;
    }
    EXPECT_FALSE(exists(undo_slot_path(100)));

    // Snapshot k was taken before edit k, with x = k - 1.
    for (int32_t step = 1; step <= 99; ++step) {
        undo_last_edit(0);
        ASSERT_EQ(fnd_points[0].x, 150.0 - step) << step;
    }
    undo_last_edit(0);
    EXPECT_EQ(fnd_points[0].x, 51.0);
    EXPECT_EQ(undo_count, 1);
    EXPECT_EQ(redo_count, 99);
}

// A slot that is short, too long or holds a count beyond its table is refused: the model and the
// counts stay as they are and the user is told.
TEST_F(UndoRing, DamagedSlotIsRefusedAndChangesNothing)
{
    edit([] { set_point(0, 1, 0, "P"); });
    edit([] { set_point(0, 2, 0, "P"); });
    const std::string slot = undo_slot_path(1);
    const std::string good = file_bytes(slot);
    // The first count of the file: the horizontal grid lines, after the units and the settings.
    const size_t grid_count_at = sizeof(int32_t) * unit_kind_count + sizeof global_params + sizeof label_lengths
                                 + sizeof fnd_label_lengths + sizeof(double);
    std::string beyond = good;
    const int32_t too_many = grid_line_capacity + 1;
    std::memcpy(beyond.data() + grid_count_at, &too_many, sizeof too_many);
    std::string negative = good;
    const int32_t minus_one = -1;
    std::memcpy(negative.data() + grid_count_at, &minus_one, sizeof minus_one);

    for (const std::string& damaged : {good.substr(0, good.size() - 1), good + "x", beyond, negative,
                                       std::string()}) {
        put_bytes(slot, damaged);
        recording_progress channel;
        progress_scope scope(channel);
        const std::string before = live_snapshot();
        undo_last_edit(0);
        EXPECT_EQ(live_snapshot(), before);
        EXPECT_EQ(fnd_points[0].x, 2.0);
        EXPECT_EQ(undo_count, 2);
        EXPECT_EQ(redo_count, 0);
        EXPECT_EQ(channel.notices, std::vector<std::string>{"No More UNDO Information!"});
        undo_slot = 2;
    }

    put_bytes(slot, good);
    undo_last_edit(0);
    EXPECT_EQ(fnd_points[0].x, 1.0);
}

// A write that cannot finish leaves the ring and the slot as they were, and no side file.
TEST_F(UndoRing, FailedWriteKeepsTheRing)
{
    edit([] { set_point(0, 1, 0, "P"); });
    const std::string slot = undo_slot_path(1);
    ASSERT_EQ(::mkdir(slot.c_str(), 0700), 0);
    EXPECT_EQ(save_undo_state(), 0);
    EXPECT_EQ(undo_slot, 1);
    EXPECT_EQ(undo_count, 1);
    EXPECT_FALSE(exists(slot + ".part"));
    ::rmdir(slot.c_str());
}

// After an undo the user keeps the units current before it: a snapshot taken in feet comes back
// in metres when metres are current (x ft * 12 in/ft / 39.37 in/m).
TEST_F(UndoRing, SnapshotValuesComeBackInTheCurrentUnits)
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        unit_choice_of(units_selection, kind) = 0;
    units_selection.consistent_units = 0;
    refresh_unit_labels();
    edit([] { set_point(0, 10.0, 4.0, "P"); });
    edit([] { set_point(0, 20.0, 4.0, "P"); });

    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        old_units_selection[kind - 1] = unit_choice_of(units_selection, kind);
    std::memcpy(old_units_factors, units_factors, sizeof old_units_factors);
    units_selection.lengths = 2;  // metres
    convert_model_units(1);
    ASSERT_NEAR(fnd_points[0].x, 20.0 * 12.0 / 39.37, 1e-9);

    undo_from_current_state();
    EXPECT_EQ(units_selection.lengths, 2);
    EXPECT_NEAR(fnd_points[0].x, 10.0 * 12.0 / 39.37, 1e-9);
    EXPECT_NEAR(fnd_points[0].z, 4.0 * 12.0 / 39.37, 1e-9);

    // Redo brings back the state saved in metres as it stood.
    undo_last_edit(1);
    EXPECT_NEAR(fnd_points[0].x, 20.0 * 12.0 / 39.37, 1e-9);
    reset_unit_factors();
}

// The floor program keeps its floors whole: a floor added after the snapshot goes, the points
// and the tail of each floor record come back.
TEST_F(UndoRing, FloorsComeBackWithTheirPointsAndCount)
{
    product_variant = 0;
    edit([] {
        add_test_floor(120.0);
        add_test_floor_point(0, 10.0, 20.0);
        add_test_floor_point(0, 30.0, 20.0);
        floor_plan_table[0]->splice_type = 7;
    });
    edit([] {
        floor_plan_table[0]->points[1].x = -5.0;
        floor_plan_table[0]->point_count = 1;
        floor_plan_table[0]->splice_type = 1;
        add_test_floor(240.0);
    });
    undo_from_current_state();
    ASSERT_EQ(floor_count, 1);
    EXPECT_EQ(floor_plan_table[1], nullptr);
    EXPECT_EQ(floor_plan_table[0]->elevation, 120.0);
    EXPECT_EQ(floor_plan_table[0]->point_count, 2);
    EXPECT_EQ(floor_plan_table[0]->points[1].x, 30.0);
    EXPECT_EQ(floor_plan_table[0]->splice_type, 7);
    undo_last_edit(1);
    ASSERT_EQ(floor_count, 2);
    EXPECT_EQ(floor_plan_table[1]->elevation, 240.0);
    EXPECT_EQ(floor_plan_table[0]->point_count, 1);
    clear_floor_plans();
}

}  // namespace
