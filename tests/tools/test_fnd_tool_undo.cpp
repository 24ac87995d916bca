// The tools and the undo ring: an Apply or a click that changes the model takes exactly one
// snapshot, one that changes nothing takes none, and the view's Undo then brings the model back.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "files/fnd_results_file.h"
#include "model/fnd_tables.h"
#include "model/undo_ring.h"
#include "model/undo_snapshots.h"
#include "model/view_notices.h"
#include "tests/tools/fnd_tool_fixture.h"

namespace {

constexpr int apply_to_selected = 4191, apply_by_clicking = 4192, undo_id = 5006;

// Per tool: its Modify command, the Use box and field of one value, how the view hides its items,
// and where the value lands in item 0.
struct modify_tool {
    const char* name;
    int command;
    int use_id;
    int field_id;
    int click_mode;
    void (*add_items)();
    void (*show)(view_record&, bool);
    uint8_t* (*selection)(view_record&);
    double (*value)();
    double click_x, click_z;  // a place on item 0 in the plan
};

const modify_tool tools[] = {
    {"beams", 30112, 3851, 17013, 1,
     [] {
         for (auto [from, to] : {std::pair{1, 2}, {2, 3}}) {
             fnd_beam& b = fnd_beams[fnd_beam_count++];
             init_fnd_member(&b);
             b.start_point = from;
             b.end_point = to;
             b.member_flags |= 2;
         }
     },
     [](view_record& v, bool on) { v.display_options.member_draw = on ? 1 : 0; },
     [](view_record& v) { return v.member_selection; },
     [] { return std::atof(fnd_beams[0].shape + 5); },  // the depth in "CRECT<d>X<w>"
     10, 0},
    {"slabs", 30111, 17003, 17004, 170,
     [] {
         for (int32_t s = 0; s < 2; ++s) {
             fnd_slab& slab = fnd_slabs[fnd_slab_count++];
             init_fnd_slab_item(&slab);
             slab.point_count = 4;
             for (int32_t i = 0; i < 4; ++i)
                 slab.points[i] = i + 1;
         }
     },
     [](view_record& v, bool on) { v.display_options.plate_draw = on ? 1 : 0; },
     [](view_record& v) { return v.slab_select; },
     [] { return fnd_slabs[0].thickness; },
     10, 20},
    {"soil regions", 30113, 17023, 17021, 171,
     [] {
         for (int32_t r = 0; r < 2; ++r) {
             fnd_soil_region& region = fnd_soil_regions[fnd_soil_region_count++];
             init_soil_region(&region);
             region.point_count = 4;
             for (int32_t i = 0; i < 4; ++i)
                 region.points[i] = i + 1;
         }
     },
     [](view_record& v, bool on) { v.display_options.show_soil_regions = on ? 1 : 2; },
     [](view_record& v) { return v.soilregion_select; },
     [] { return fnd_soil_regions[0].allowable_bearing; },
     10, 20},
};

class ToolUndo : public fnd_tool_test {
protected:
    void SetUp() override
    {
        fnd_tool_test::SetUp();
        undo_levels = 100;
        delete_undo_files();
        fnd_results_available = 0;
    }
    void TearDown() override
    {
        delete_undo_files();
        fnd_tool_test::TearDown();
    }

    // How many snapshots the action took; the ring's slot moves with its count.
    int32_t snapshots_of(const std::function<void()>& action)
    {
        const int32_t count = undo_count, slot = undo_slot;
        action();
        EXPECT_EQ((undo_slot - slot + undo_levels) % undo_levels, undo_count - count) << "slot and count agree";
        return undo_count - count;
    }

    // Opens the tool's Modify tab and applies `text` to its one field, to the selected items or
    // by clicking.
    void modify(const modify_tool& tool, const char* text, int choice)
    {
        HWND dialog = command(tool.command);
        ASSERT_NE(dialog, nullptr);
        check(dialog, tool.use_id, true);
        set_text(dialog, tool.field_id, text);
        CheckRadioButton(dialog, apply_to_selected, apply_by_clicking, choice);
        apply(dialog);
        if (tool_dialog)
            close(tool_dialog);
    }
};

TEST_F(ToolUndo, OneSnapshotForAChangeAndNoneWithoutOne)
{
    for (const modify_tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        restore_fnd_startup_state();
        delete_undo_files();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_point(0, 40);
        tool.add_items();
        open_plan();
        tool.selection(*v)[0] = item_selected;
        tool.selection(*v)[1] = 0;
        tool.show(*v, true);

        // Apply to the selected items: a new value, then the same value again.
        EXPECT_EQ(snapshots_of([&] { modify(tool, "30", apply_to_selected); }), 1);
        EXPECT_EQ(tool.value(), 30.0);
        EXPECT_EQ(snapshots_of([&] { modify(tool, "30", apply_to_selected); }), 0);
        // Items hidden in the view: nothing changes, no snapshot.
        tool.show(*v, false);
        EXPECT_EQ(snapshots_of([&] { modify(tool, "20", apply_to_selected); }), 0);
        EXPECT_EQ(tool.value(), 30.0);
        tool.show(*v, true);

        // By clicking: the Apply itself changes nothing; each click that changes an item takes one.
        EXPECT_EQ(snapshots_of([&] { modify(tool, "18", apply_by_clicking); }), 0);
        EXPECT_EQ(v->click_mode, tool.click_mode);
        EXPECT_EQ(snapshots_of([&] { click_plan(tool.click_x, tool.click_z); }), 1);
        EXPECT_EQ(tool.value(), 18.0);
        EXPECT_EQ(snapshots_of([&] { click_plan(tool.click_x, tool.click_z); }), 0);
        v->click_mode = 0;

        // The view's Undo goes back one change at a time.
        SendMessage(view, WM_COMMAND, undo_id, 0);
        EXPECT_EQ(tool.value(), 30.0);
        SendMessage(view, WM_COMMAND, undo_id, 0);
        EXPECT_NE(tool.value(), 30.0);
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(view), 0);
        plat_run_pending();
    }
}

}  // namespace

namespace {

// The snapshot brings back a beam that was deleted, which moves the others down a row: each
// view's selection follows the beams' labels, not their rows.
TEST_F(ToolUndo, SelectionFollowsTheLabelsAcrossAnUndo)
{
    for (const char* label : {"B1", "B2", "B3"}) {
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = fnd_beam_count;
        b.end_point = fnd_beam_count + 1;
        set_padded_text(b.label, label, label_size - 1);
    }
    open_plan();
    v->member_selection[0] = item_selected;
    v->member_selection[1] = 0;
    v->member_selection[2] = item_hidden;

    save_undo_state();
    // The first beam deleted as the deletes do it: rows and flags move down.
    std::memmove(&fnd_beams[0], &fnd_beams[1], sizeof(fnd_beam) * 2);
    view_flags_row_deleted(view_flags_beams, 0, fnd_beam_count--);
    ASSERT_EQ(v->member_selection[0], 0);

    SendMessage(view, WM_COMMAND, undo_id, 0);
    ASSERT_EQ(fnd_beam_count, 3);
    EXPECT_EQ(v->member_selection[0], item_selected);
    EXPECT_EQ(v->member_selection[1], 0);
    EXPECT_EQ(v->member_selection[2], item_hidden);
}

}  // namespace

namespace {

// Drawing: the Draw tab's Apply only arms the view; each beam or polygon the clicks add takes one
// snapshot, and a refused one none.
TEST_F(ToolUndo, EachDrawnItemTakesOneSnapshot)
{
    fnd_beam& existing = fnd_beams[fnd_beam_count++];
    init_fnd_member(&existing);
    existing.start_point = 1;
    existing.end_point = 2;
    open_plan();
    for (int id : {4303, 4301}) {
        EXPECT_EQ(snapshots_of([&] {
                      HWND dialog = command(id);
                      ASSERT_NE(dialog, nullptr);
                      apply(dialog);
                  }),
                  0);
        if (id == 4303) {
            click_plan(0, 0);
            EXPECT_EQ(snapshots_of([&] { click_plan(20, 0); }), 0) << "a beam already joins the points";
            EXPECT_EQ(snapshots_of([&] { click_plan(20, 40); }), 1);
            EXPECT_EQ(fnd_beam_count, 2);
            SendMessage(view, WM_KEYDOWN, VK_ESCAPE, 0);
            plat_run_pending();
        } else {
            EXPECT_EQ(snapshots_of([&] {
                          for (const auto& [x, z] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 40.0}, {0.0, 0.0}})
                              click_plan(x, z);
                      }),
                      1);
            EXPECT_EQ(fnd_slab_count, 1);
        }
    }
}

}  // namespace
