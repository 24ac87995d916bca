// The beam tool: Draw Beams and Modify Properties through their dialogs, and modify_beam.
#include <cstring>
#include <string>
#include <vector>

#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "settings/rebar_layouts.h"
#include "settings/settings_values.h"
#include "tests/tools/fnd_tool_fixture.h"
#include "tools/fnd_beam_tool.h"

namespace {

constexpr int depth_id = 17013, width_id = 17014;
constexpr int use_material_id = 17006, use_dimensions_id = 3851;

class BeamTool : public fnd_tool_test {
protected:
    void add_three_beams()
    {
        add_beam(1, 2);
        add_beam(2, 3);
        add_beam(3, 4);
    }
};

TEST_F(BeamTool, DrawApplyStoresTheSectionAndPutsTheViewIntoBeamDrawing)
{
    open_plan();
    v->display_options.member_draw = 0;
    HWND dialog = command(4303);
    ASSERT_NE(dialog, nullptr);
    // A new model's shape is no concrete shape: the tool offers a 12 in square.
    EXPECT_EQ(text_of(dialog, depth_id), "12");
    EXPECT_EQ(text_of(dialog, width_id), "12");
    EXPECT_EQ(text_of(dialog, 17015), "in");
    EXPECT_EQ(text_of(dialog, 16623), "B");
    EXPECT_EQ(text_of(dialog, 17002), "N");
    set_text(dialog, depth_id, "18");
    choose(dialog, 17000, 1);
    set_text(dialog, 16623, "GB");
    set_text(dialog, 17002, "P");
    model_saved = 1;
    apply(dialog);

    EXPECT_EQ(trimmed(beam_template.shape), "CRECT18X12");
    EXPECT_EQ(std::strlen(beam_template.shape), 32u);
    EXPECT_STREQ(current_shape_name, beam_template.shape);
    EXPECT_EQ(beam_template.material, 1);
    EXPECT_EQ(beam_template.member_flags, 19);
    EXPECT_STREQ(program_settings.fnd_beamprefix, "GB");
    EXPECT_STREQ(v->point_prefix, "P");
    EXPECT_EQ(v->beam_draw_on, 1);
    EXPECT_EQ(v->display_options.member_draw, 1);
    EXPECT_EQ(v->click_mode, 0);
    EXPECT_EQ(model_saved, 0);
    // "Keep this dialog open" was not checked.
    EXPECT_EQ(tool_dialog, nullptr);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(BeamTool, ADepthOfZeroIsRefusedWithTheFieldRestoredAndNothingStored)
{
    open_plan();
    HWND dialog = command(4303);
    ASSERT_NE(dialog, nullptr);
    const fnd_beam before = beam_template;
    set_text(dialog, depth_id, "0");
    set_text(dialog, width_id, "16");
    std::string* shown = expect_error_dialog();
    apply(dialog);
    EXPECT_EQ(*shown, "This value must be greater than zero.");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(text_of(dialog, depth_id), "12");
    EXPECT_EQ(std::memcmp(&before, &beam_template, sizeof before), 0);
    EXPECT_EQ(v->beam_draw_on, 0);
    EXPECT_EQ(tool_dialog, dialog);
}

TEST_F(BeamTool, CancelAfterTwoAppliesRestoresTheTemplateOfTheOpening)
{
    open_plan();
    HWND dialog = command(4303);
    ASSERT_NE(dialog, nullptr);
    const fnd_beam opened = beam_template;
    check(dialog, 4190, true);
    set_text(dialog, depth_id, "20");
    apply(dialog);
    choose(dialog, 17000, 1);
    set_text(dialog, width_id, "30");
    apply(dialog);
    ASSERT_EQ(trimmed(beam_template.shape), "CRECT20X30");
    EXPECT_EQ(beam_tool_memory.keep_open, 1);
    close(dialog);
    EXPECT_EQ(std::memcmp(&opened, &beam_template, sizeof opened), 0);
    EXPECT_EQ(v->beam_draw_on, 0);
    EXPECT_EQ(tool_dialog, nullptr);
}

TEST_F(BeamTool, PrefixesLongerThanTheirSlotAreCutToNineteenCharacters)
{
    open_plan();
    HWND dialog = command(4303);
    ASSERT_NE(dialog, nullptr);
    set_text(dialog, 16623, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    set_text(dialog, 17002, "0123456789012345678");  // exactly 19: kept whole
    apply(dialog);
    EXPECT_STREQ(program_settings.fnd_beamprefix, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(program_settings.fnd_jointprefix, "0123456789012345678");
    EXPECT_STREQ(v->point_prefix, "0123456789012345678");
}

// A user's click on the other tab closes the dialog and opens the other one where it stood.
TEST_F(BeamTool, SwitchingTabsKeepsTheDialogsScreenPlace)
{
    open_plan();
    HWND dialog = command(4303);
    ASSERT_NE(dialog, nullptr);
    RECT first;
    GetWindowRect(dialog, &first);
    RECT child;
    GetWindowRect(view, &child);
    EXPECT_EQ(first.left, child.left + 40);
    EXPECT_EQ(first.top, child.top + 40);
    MoveWindow(dialog, 300, 200, first.right - first.left, first.bottom - first.top, TRUE);

    auto click_tab = [](HWND d, int tab) {
        HWND tabs = GetDlgItem(d, 300);
        ASSERT_NE(tabs, nullptr);
        RECT r;
        SendMessage(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&r));
        plat_click(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        plat_run_pending();
    };
    click_tab(dialog, 1);
    HWND modify = tool_dialog;
    ASSERT_NE(modify, nullptr);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(SendMessage(GetDlgItem(modify, 300), TCM_GETCURSEL, 0, 0), 1);
    RECT r;
    GetWindowRect(modify, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(beam_tool_memory.tab, 1);

    click_tab(modify, 0);
    ASSERT_NE(tool_dialog, nullptr);
    GetWindowRect(tool_dialog, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(beam_tool_memory.tab, 0);
    // The next opening comes back on the tab used last, at the same place.
    close(tool_dialog);
    HWND again = command(4303);
    ASSERT_NE(again, nullptr);
    GetWindowRect(again, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
}

// Apply to all selected beams: only the selected ones that are not hidden change, and nothing
// changes while the view does not show beams.
TEST_F(BeamTool, ModifyAllSelectedTakesSelectedUnhiddenBeamsOnlyWhileBeamsAreShown)
{
    for (const int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        restore_fnd_startup_state();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_point(0, 40);
        add_three_beams();
        open_plan();
        v->member_selection[0] = item_selected;
        v->member_selection[1] = item_selected | item_hidden;
        v->member_selection[2] = 0;
        v->display_options.member_draw = shown;
        HWND dialog = command(30112);
        ASSERT_NE(dialog, nullptr);
        const fnd_beam before[3] = {fnd_beams[0], fnd_beams[1], fnd_beams[2]};
        check(dialog, use_dimensions_id, true);
        set_text(dialog, depth_id, "24");
        set_text(dialog, width_id, "16");
        CheckRadioButton(dialog, 4191, 4192, 4191);
        apply(dialog);
        EXPECT_EQ(beam_tool_memory.apply_to_selected, 1);
        EXPECT_EQ(trimmed(current_shape_name), "CRECT24X16");
        EXPECT_EQ(trimmed(fnd_beams[0].shape), shown ? "CRECT24X16" : trimmed(before[0].shape));
        EXPECT_EQ(std::memcmp(&before[1], &fnd_beams[1], sizeof(fnd_beam)), 0);
        EXPECT_EQ(std::memcmp(&before[2], &fnd_beams[2], sizeof(fnd_beam)), 0);
        EXPECT_EQ(tool_dialog, nullptr);
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(view), 0);
        plat_run_pending();
    }
}

TEST_F(BeamTool, ModifyWithNoUseBoxCheckedOnlyWarns)
{
    add_three_beams();
    open_plan();
    HWND dialog = command(30112);
    ASSERT_NE(dialog, nullptr);
    const fnd_beam before = fnd_beams[0];
    set_text(dialog, depth_id, "30");
    CheckRadioButton(dialog, 4191, 4192, 4191);
    plat_answer_message_box({IDOK, plat_box_key::none, "No \"Use?\" boxes have been checked!", ""});
    apply(dialog);
    EXPECT_EQ(std::memcmp(&before, &fnd_beams[0], sizeof before), 0);
    EXPECT_EQ(tool_dialog, dialog);
    // Clear Use unchecks the boxes again.
    check(dialog, use_material_id, true);
    SendMessage(dialog, WM_COMMAND, 30413, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, use_material_id), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(text_of(dialog, use_material_id), "Use?");
}

// Clicking mode: the view applies the template to each selected beam clicked.
TEST_F(BeamTool, ModifyByClickingChangesTheClickedSelectedBeam)
{
    add_three_beams();
    open_plan();
    v->member_selection[1] = 0;
    HWND dialog = command(30112);
    ASSERT_NE(dialog, nullptr);
    check(dialog, use_material_id, true);
    choose(dialog, 17000, 1);
    CheckRadioButton(dialog, 4191, 4192, 4192);
    apply(dialog);
    EXPECT_EQ(v->click_mode, 1);
    EXPECT_EQ(beam_tool_memory.apply_to_selected, 0);
    click_plan(10, 0);   // beam 1: point 1 to point 2
    click_plan(20, 20);  // beam 2 is not selected: the click changes nothing
    EXPECT_EQ(fnd_beams[0].material, 1);
    EXPECT_EQ(fnd_beams[1].material, 0);
    EXPECT_EQ(fnd_beams[2].material, 0);
    EXPECT_EQ(v->member_selection[1], 0);
}

TEST_F(BeamTool, ModifyBeamCopiesEachPropertyUnderItsUseFlag)
{
    add_three_beams();
    const std::vector<bm_flex_layout> kept = db_bm_flex_layouts;
    db_bm_flex_layouts.clear();
    for (const char* name : {"TWO #8", "THREE #9"}) {
        bm_flex_layout layout = {};
        std::snprintf(layout.name, sizeof layout.name, "%s", name);
        db_bm_flex_layouts.push_back(layout);
    }
    beam_template.material = 1;
    beam_template.design_rule = 0;
    set_padded_text(fnd_beams[0].flexural_layout, "KEEP", 32);
    struct {
        int32_t flag;
        int32_t choice;
        const char* layout;
        int32_t material;
    } cases[] = {
        {beam_use_flexural_layout, 2, "THREE #9", 0},
        {beam_use_flexural_layout, 0, "Optimize", 0},
        {beam_use_flexural_layout, 3, "KEEP", 0},  // past the end of the list
        {beam_use_material, 2, "KEEP", 1},
    };
    for (const auto& c : cases) {
        set_padded_text(fnd_beams[0].flexural_layout, "KEEP", 32);
        fnd_beams[0].material = 0;
        for (int32_t& flag : beam_tool_memory.use)
            flag = 0;
        beam_tool_memory.use[c.flag] = 1;
        beam_flexural_choice = c.choice;
        modify_beam(0);
        EXPECT_EQ(trimmed(fnd_beams[0].flexural_layout), c.layout) << c.flag << " " << c.choice;
        EXPECT_EQ(fnd_beams[0].material, c.material);
    }
    db_bm_flex_layouts = kept;
}

// The design rule list is "Default" and the model's rules; position n gives rule n - 1.
TEST_F(BeamTool, ModifyGivesTheChosenDesignRule)
{
    for (int32_t i = 0; i < 2; ++i) {
        init_design_rule_groups(&redesign_data[i]);
        set_padded_text(redesign_data[i].label, i ? "Heavy" : "Standard", 32);
    }
    member_design_rule_count = 2;
    add_three_beams();
    open_plan();
    HWND dialog = command(30112);
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, 30303);
    ASSERT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 3);
    char text[64] = {};
    SendMessage(list, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(trimmed(text), "Default");
    SendMessage(list, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(trimmed(text), "Heavy");
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), beam_template.design_rule + 1);
    check(dialog, 17038, true);
    choose(dialog, 30303, 2);
    CheckRadioButton(dialog, 4191, 4192, 4191);
    apply(dialog);
    EXPECT_EQ(beam_template.design_rule, 1);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(fnd_beams[i].design_rule, 1) << i;
}

}  // namespace
