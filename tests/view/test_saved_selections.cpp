// Saved selection states: their masks, the dialogs that save, retrieve and delete them, and the
// way they travel through the model file.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/text_fields.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_writer.h"
#include "model/fnd_selection_states.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "tests/view/description_list_helpers.h"
#include "tests/view/selection_fixture.h"
#include "view/saved_selections.h"

namespace {

uint32_t bits(std::initializer_list<int> list)
{
    uint32_t m = 0;
    for (int b : list)
        m |= 1u << b;
    return m;
}

TEST(SelectionStateMask, DeletingAStateMovesTheLaterStatesDownOnePlace)
{
    const struct {
        uint32_t before;
        int32_t k;
        uint32_t after;
    } cases[] = {
        {bits({0, 2, 18}), 1, bits({0, 1, 17})},          // unselected in 0 and 2, locked in 2
        {bits({15, 31}), 1, bits({14, 30})},              // places 15 and 31 come in empty
        {bits({1, 17}), 1, 0},                            // the deleted state's own bits go
        {bits({0, 16, 1, 17}), 0, bits({0, 16})},         // state 1 becomes state 0
        {bits({13, 14, 29, 30}), 14, bits({13, 29})},     // the last state
        {0xffffu, 3, 0x7fffu},                            // a new item stays unselected in every state
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << " k " << std::dec << c.k);
        EXPECT_EQ(mask_without_state(c.before, c.k), c.after);
    }
}

class SavedSelections : public selection_view_test {
protected:
    void SetUp() override
    {
        selection_view_test::SetUp();
        fnd_selection_state_count = 0;
        model_saved = 1;
    }
    void TearDown() override
    {
        fnd_selection_state_count = 0;
        selection_view_test::TearDown();
    }

    // Opens SAVESELDLG from the bar and works it with `work`.
    void states_dialog(std::function<void(HWND)> work)
    {
        plat_when_dialog("SAVESELDLG", std::move(work));
        command(selection_states_command);
    }
    static void save_as(HWND dialog, std::vector<std::string> texts, std::string* offered = nullptr)
    {
        save_described(dialog, save_state_button, "SELECTDESCDLG", std::move(texts), offered);
    }
    static std::vector<std::string> entries(HWND dialog) { return list_entries(dialog, selection_states_list); }
    static std::string flags(const view_record& v, int32_t n)
    {
        std::string s;
        for (int32_t i = 0; i < n; ++i)
            s += static_cast<char>('0' + v.joint_selection[i]);
        return s;
    }
};

TEST_F(SavedSelections, SaveThenRetrieveBringsBackFlagsAndLockAfterOtherClicks)
{
    for (int32_t i = 0; i < 4; ++i)
        add_point(10.0 * i, 0.0);
    add_beam(1, 2);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    v.joint_selection[1] = 0;                  // unselected
    v.joint_selection[2] = item_hidden;        // unselected and locked
    v.member_selection[0] = 0;
    v.unselection_lock = 1;

    std::string offered;
    states_dialog([&](HWND d) {
        EXPECT_EQ(entries(d), std::vector<std::string>{"No Saved Selection States..."});
        plat_answer_message_box({IDOK, plat_box_key::none, "all blank", "Error"});
        save_as(d, {"   ", "  Plan A  "}, &offered);
        EXPECT_EQ(entries(d), std::vector<std::string>{"Plan A"});
        press(d, IDCANCEL);
    });
    EXPECT_EQ(offered, "Select State 1");
    EXPECT_EQ(fnd_selection_state_count, 1);
    EXPECT_EQ(std::strlen(fnd_selection_state_names[0]), 200u);
    EXPECT_EQ(model_saved, 0);
    // Only the bits of state 0 change; new items start unselected in every state (0xffff).
    EXPECT_EQ(fnd_points[0].selection_mask, 0xfffeu);
    EXPECT_EQ(fnd_points[1].selection_mask, 0xffffu);
    EXPECT_EQ(fnd_points[2].selection_mask, 0x1ffffu);

    // Other clicks change everything; a point added since counts as unselected in the state.
    command(lock_command);
    command(select_all_command);
    add_point(50.0, 0.0);
    v.joint_selection[4] = item_selected;
    EXPECT_EQ(flags(v, 5), "11111");
    model_saved = 1;
    states_dialog([&](HWND d) { press(d, retrieve_state_button); });
    EXPECT_EQ(flags(v, 5), "10210");
    EXPECT_EQ(v.member_selection[0], 0);
    EXPECT_EQ(v.unselection_lock, 1);
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(current_view, &v);

    // A state without locked items turns the lock off.
    command(lock_command);   // lock off, every unselected item released
    states_dialog([&](HWND d) {
        save_as(d, {"Plan B"});
        SendDlgItemMessage(d, selection_states_list, CB_SETCURSEL, 1, 0);
        press(d, retrieve_state_button);
    });
    EXPECT_EQ(v.unselection_lock, 0);
}

TEST_F(SavedSelections, DescriptionsAreRefusedWhenTheyRepeatAStoredOneExactly)
{
    add_point(0.0, 0.0);
    open_active_view();
    states_dialog([&](HWND d) {
        save_as(d, {"Plan A"});
        plat_answer_message_box({IDOK, plat_box_key::none, "already used", "Error"});
        save_as(d, {"  Plan A", "plan a"});    // the leading blanks go; case counts
        EXPECT_EQ(entries(d), (std::vector<std::string>{"Plan A", "plan a"}));
        press(d, IDCANCEL);
    });
}

TEST_F(SavedSelections, ASixteenthStateIsRefused)
{
    add_point(0.0, 0.0);
    open_active_view();
    fnd_selection_state_count = 15;
    for (int32_t i = 0; i < 15; ++i)
        std::snprintf(fnd_selection_state_names[i], selection_state_name_size, "S%d", i);
    states_dialog([&](HWND d) {
        plat_answer_message_box({IDOK, plat_box_key::none, "There is a maximum of 15 saved selection states.", ""});
        press(d, save_state_button);
        press(d, IDCANCEL);
    });
    EXPECT_EQ(fnd_selection_state_count, 15);
    EXPECT_EQ(model_saved, 1);
}

TEST_F(SavedSelections, DeletingTheMiddleStateKeepsTheLaterOneAndMarksTheModelChanged)
{
    for (int32_t i = 0; i < 3; ++i)
        add_point(10.0 * i, 0.0);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    states_dialog([&](HWND d) {
        for (int32_t s = 0; s < 3; ++s) {
            for (int32_t i = 0; i < 3; ++i)
                v.joint_selection[i] = i == s ? 0 : item_selected;   // state s: point s unselected
            save_as(d, {"State " + std::to_string(s)});
        }
        plat_answer_message_box({IDNO, plat_box_key::none, "", "Delete Saved Selection"});
        SendDlgItemMessage(d, selection_states_list, CB_SETCURSEL, 1, 0);
        press(d, delete_state_button);
        EXPECT_EQ(fnd_selection_state_count, 3);
        plat_answer_message_box({IDYES, plat_box_key::none, "deleted:\n\n State 1 \n\n", "Delete Saved Selection"});
        SendDlgItemMessage(d, selection_states_list, CB_SETCURSEL, 1, 0);
        model_saved = 1;
        press(d, delete_state_button);
        EXPECT_EQ(entries(d), (std::vector<std::string>{"State 0", "State 2"}));
        EXPECT_EQ(model_saved, 0);
        SendDlgItemMessage(d, selection_states_list, CB_SETCURSEL, 1, 0);
        press(d, retrieve_state_button);
    });
    EXPECT_EQ(flags(v, 3), "110");

    states_dialog([&](HWND d) {
        for (int32_t i = 0; i < 2; ++i) {
            plat_answer_message_box(IDYES);
            press(d, delete_state_button);
        }
        EXPECT_EQ(entries(d), std::vector<std::string>{"No Saved Selection States..."});
        press(d, IDCANCEL);
    });
    // Unselected only in the middle state (0xfffc), then three states deleted: 0x1fff.
    EXPECT_EQ(fnd_points[2].selection_mask, 0x1fffu);
}

}  // namespace
