// Deleting floor plans with or without their copies, the views and spreadsheets that follow, and
// the Delete Floor Plan dialog.
#include "test_floor_plans_windows.h"

#include <cstring>

#include "commands/floor_plan_delete_dialog.h"
#include "core/text_fields.h"
#include "model/floor_plan_delete.h"
#include "platform/testing.h"
#include "walls/diaphragms.h"
#include "walls/wall_floor_joints.h"

namespace {

using floor_test::floor_windows_test;
using floor_test::test_view;
using floor_test::client_window;

class floor_plans : public floor_windows_test {
protected:
    std::string label(int32_t floor) { return trim_copy(floor_plan_table[floor]->label, 2); }
};

TEST_F(floor_plans, a_deleted_source_leaves_its_copies_independent)
{
    add_floor("A", 2);
    floor_plan& copy = add_floor("B", 2, 0);
    copy.beams[0].parent_link = 4;
    copy.beam_count = 1;
    copy.point_loads[0].link = 1;
    copy.point_load_count = 1;
    add_floor("C", 1);
    add_floor("D", 1, 2);  // copy of C

    EXPECT_EQ(delete_floor_plan(0, 0), 1);
    ASSERT_EQ(floor_count, 3);
    EXPECT_EQ(floor_plan_table[3], nullptr);
    EXPECT_EQ(label(0), "B");
    EXPECT_EQ(floor_plan_table[0]->linked_floor, -1);
    EXPECT_EQ(floor_plan_table[0]->points[0].parent_link, -1);
    EXPECT_EQ(floor_plan_table[0]->points[1].parent_link, -1);
    EXPECT_EQ(floor_plan_table[0]->beams[0].parent_link, -1);
    EXPECT_EQ(floor_plan_table[0]->point_loads[0].link, -1);
    EXPECT_EQ(floor_plan_table[2]->linked_floor, 1);  // D still copies C, now floor 1
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(delete_floor_plan(3, 0), 0);
}

TEST_F(floor_plans, children_go_with_their_source_and_later_sources_stay_right)
{
    add_floor("A", 1);
    add_floor("B", 1, 0);
    add_floor("C", 1);
    add_floor("D", 1, 0);
    add_floor("E", 1, 2);  // copy of C
    EXPECT_EQ(delete_floor_plan(0, 1), 1);
    ASSERT_EQ(floor_count, 2);
    EXPECT_EQ(label(0), "C");
    EXPECT_EQ(label(1), "E");
    EXPECT_EQ(floor_plan_table[1]->linked_floor, 0);
}

TEST_F(floor_plans, diaphragms_and_wall_panels_follow_the_floors)
{
    add_floor("A", 1);
    add_floor("B", 1);
    add_floor("C", 1);
    diaphragm_entry_add(1, 0, 0);
    diaphragm_entry_add(1, 3, 0);  // a region row past the slab count goes too
    diaphragm_entry_add(0, 0, 0);
    diaphragm_entry_add(2, 1, 0);
    wall_panel_count = 1;
    set_wall_panel_floor_joints(0, 1, 1, 1);
    set_wall_panel_floor_joints(0, 2, 1, 1);

    delete_floor_plan(1, 0);
    ASSERT_EQ(diaphragm_count, 2);
    EXPECT_EQ(diaphragms[0].floor, 0);
    EXPECT_EQ(diaphragms[1].floor, 1);
    EXPECT_EQ(diaphragms[1].slab_row, 1);
    int32_t bottom = 0, top = 0;
    EXPECT_EQ(wall_panel_floor_joints(0, 1, &bottom, &top), 1);  // the old floor 2
    EXPECT_EQ(wall_panel_floor_joints(0, 2, &bottom, &top), 0);
}

TEST_F(floor_plans, views_and_sheets_of_the_floor_close_and_the_others_follow)
{
    add_floor("A", 1);
    add_floor("B", 1);
    add_floor("C", 1);
    test_view& shows_b = open_view(1);
    test_view& shows_c = open_view(2);
    test_view& shows_a = open_view(0);
    test_view& full = open_view(-1);
    HWND sheet_b = open_sheet(669, 1);
    HWND sheet_c = open_sheet(698, 2);
    HWND floor_list = open_sheet(floor_list_table_id, 1);
    SendMessage(client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(shows_c.window), 0);

    delete_floor_plan(1, 0);
    EXPECT_FALSE(IsWindow(shows_b.window));
    EXPECT_FALSE(IsWindow(sheet_b));
    ASSERT_TRUE(IsWindow(shows_c.window));
    EXPECT_EQ(shows_c.record.floor_index, 1);
    EXPECT_EQ(shows_a.record.floor_index, 0);
    EXPECT_EQ(full.record.floor_index, -1);
    EXPECT_EQ(combo_items(view_chooser), (std::vector<std::string>{"1: A" + std::string(31, ' '),
                                                                     "2: C" + std::string(31, ' '), "Full Model"}));
    EXPECT_EQ(SendMessage(view_chooser, CB_GETCURSEL, 0, 0), 1);

    ASSERT_TRUE(IsWindow(sheet_c));
    EXPECT_EQ(grid_definition_of(698)->floor_index, 1);
    HWND chooser = GetDlgItem(sheet_c, grid_floor_chooser_id);
    EXPECT_EQ(SendMessage(chooser, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(chooser, CB_GETCURSEL, 0, 0), 1);
    ASSERT_TRUE(IsWindow(floor_list));  // the floor list stays open
    EXPECT_EQ(grid_definition_of(floor_list_table_id)->floor_index, 1);
}

TEST_F(floor_plans, the_last_floor_deleted_leaves_no_floor_plans)
{
    add_floor("A", 1);
    test_view& full = open_view(-1);
    SendMessage(client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(full.window), 0);
    delete_floor_plan(0, 1);
    EXPECT_EQ(floor_count, 0);
    EXPECT_EQ(combo_items(view_chooser), std::vector<std::string>{"No Floor Plans Exist"});
}

// ---------------------------------------------------------------------------------------------
// The dialog, from an in-memory template of the layout the resource gives it.

class template_builder {
public:
    template_builder(int items)
    {
        DLGTEMPLATE head{WS_POPUP | WS_CAPTION, 0, static_cast<WORD>(items), 0, 0, 200, 80};
        put(&head, sizeof head);
        words({0, 0});
        text("Delete Floor Plan");
    }
    void item(WORD class_atom, WORD id, DWORD style, const char* title, short y)
    {
        while (data.size() % 4)
            data.push_back(0);
        DLGITEMTEMPLATE entry{static_cast<DWORD>(WS_CHILD | WS_VISIBLE | style), 0, 10, y, 120, 14, id};
        put(&entry, sizeof entry);
        words({0xFFFF, class_atom});
        text(title);
        words({0});
    }
    LPCDLGTEMPLATE get() const { return reinterpret_cast<LPCDLGTEMPLATE>(data.data()); }

private:
    std::vector<unsigned char> data;
    void put(const void* bytes, size_t size)
    {
        auto* p = static_cast<const unsigned char*>(bytes);
        data.insert(data.end(), p, p + size);
    }
    void words(std::initializer_list<WORD> list)
    {
        for (WORD w : list)
            put(&w, sizeof w);
    }
    void text(const char* s)
    {
        for (; *s; ++s)
            words({static_cast<WORD>(static_cast<unsigned char>(*s))});
        words({0});
    }
};

class floor_plan_dialog : public floor_plans {
protected:
    template_builder layout{3};
    void SetUp() override
    {
        floor_plans::SetUp();
        layout.item(0x0085, delete_floor_list_id, CBS_DROPDOWNLIST | WS_VSCROLL, "", 10);
        layout.item(0x0080, IDOK, BS_PUSHBUTTON, "Delete", 40);
        layout.item(0x0080, IDCANCEL, BS_PUSHBUTTON, "Cancel", 60);
    }
    INT_PTR run(std::function<void(HWND)> work)
    {
        plat_when_dialog("", work);
        return DialogBoxIndirectParam(nullptr, layout.get(), main_window, delete_floor_plan_dialog, 0);
    }
};

TEST_F(floor_plan_dialog, lists_the_floors_and_deletes_the_chosen_one_with_its_children)
{
    add_floor("Roof", 1);
    add_floor("Level 2", 1);
    add_floor("Copy", 1, 1);
    plat_answer_message_box(plat_box_answer{IDYES, plat_box_key::none, "      Level 2 \n\nAre You Sure?",
                                            "Delete Floor Plan"});
    plat_answer_message_box(plat_box_answer{IDYES, plat_box_key::none, "has children", "Delete Children"});
    const INT_PTR result = run([](HWND dialog) {
        HWND list = GetDlgItem(dialog, delete_floor_list_id);
        EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
        SendMessage(list, CB_SETCURSEL, 1, 0);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(floor_count, 1);
    EXPECT_EQ(label(0), "Roof");
}

TEST_F(floor_plan_dialog, no_and_cancel_delete_nothing)
{
    add_floor("Roof", 1);
    plat_answer_message_box(IDNO);
    const INT_PTR result = run([](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, IDOK, 0);      // asked, answered No: stays open
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(floor_count, 1);
}

}  // namespace
