// Saved views: the dialogs that save, retrieve and delete them, what a retrieve drops when the
// results are gone, and a model's selection states and views through Save and Open.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/text_fields.h"
#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_writer.h"
#include "files/fnd_saved_views.h"
#include "files/read_log.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/fnd_selection_states.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "results/solution_flags.h"
#include "tests/view/description_list_helpers.h"
#include "tests/view/selection_fixture.h"
#include "view/saved_selections.h"
#include "view/saved_views.h"
#include "view/view_projection.h"

namespace {

class SavedViews : public selection_view_test {
protected:
    void SetUp() override
    {
        selection_view_test::SetUp();
        fnd_saved_view_count = 0;
        fnd_selection_state_count = 0;
        model_saved = 1;
    }
    void TearDown() override
    {
        fnd_saved_view_count = 0;
        fnd_selection_state_count = 0;
        selection_view_test::TearDown();
    }
    static void save_as(HWND dialog, std::string text, std::string* offered = nullptr)
    {
        save_described(dialog, save_view_button, "VIEWDESCDLG", {std::move(text)}, offered);
    }
    static std::vector<std::string> entries(HWND dialog) { return list_entries(dialog, saved_views_list); }
    // Opens SAVEVIEWDLG through the view's own command and works it with `work`.
    static void views_dialog(HWND view, std::function<void(HWND)> work)
    {
        plat_when_dialog("SAVEVIEWDLG", std::move(work));
        SendMessage(view, WM_COMMAND, 5624, 0);
        plat_run_pending();
    }
    // Rotates, zooms and pans the view and changes some display options.
    static void move_away(view_record& v)
    {
        v.view_angle_x += 0.7;
        v.elev_sin = 0.25;
        v.azim_cos = -0.5;
        v.roll_angle = 1.1;
        v.scale *= 2.5;
        v.zoom_ratio = 3.0;
        v.pan_x += 12.5;
        v.pan_y -= 4.0;
        v.orthographic = 1 - v.orthographic;
        v.display_options.show_joints = 1 - v.display_options.show_joints;
        v.display_options.beam_labels = 7;
        v.display_options.show_axes = 1 - v.display_options.show_axes;
    }
};

TEST_F(SavedViews, RetrieveRestoresProjectionZoomPanAndOptionsExactly)
{
    add_point(0.0, 0.0);
    add_point(10.0, 5.0);
    HWND view = open_active_view();
    view_record& v = *record_of(view);
    v.pan_x = 1.0 / 3.0;
    v.display_options.beam_labels = 2;
    const view_record before = v;

    std::string offered;
    views_dialog(view, [&](HWND d) {
        EXPECT_EQ(entries(d), std::vector<std::string>{"No Saved Views..."});
        save_as(d, "Plan", &offered);
        EXPECT_EQ(entries(d), std::vector<std::string>{"Plan"});
        press(d, IDCANCEL);
    });
    EXPECT_EQ(offered, "View 1");
    EXPECT_EQ(model_saved, 0);

    move_away(v);
    model_saved = 1;
    views_dialog(view, [&](HWND d) { press(d, retrieve_view_button); });
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(current_view, &v);
    EXPECT_EQ(v.orthographic, before.orthographic);
    for (auto field : {&view_record::view_angle_x, &view_record::elev_sin, &view_record::azim_cos,
                       &view_record::roll_angle, &view_record::scale, &view_record::zoom_ratio, &view_record::pan_x,
                       &view_record::pan_y, &view_record::eye_distance})
        EXPECT_EQ(v.*field, before.*field);
    EXPECT_EQ(std::memcmp(&v.display_options, &before.display_options, sizeof v.display_options), 0);
    EXPECT_EQ(IsWindowVisible(GetDlgItem(client_of(view), 360)) != 0, v.display_options.show_axes == 1);

    // A repeated description is refused; deleting the only view brings the placeholder back.
    views_dialog(view, [&](HWND d) {
        plat_answer_message_box({IDOK, plat_box_key::none, "already used", "Error"});
        plat_when_dialog("VIEWDESCDLG", [](HWND dd) {
            SetDlgItemText(dd, 14200, "  Plan   ");
            press(dd, IDOK);
            SetDlgItemText(dd, 14200, "Plan 2");
            press(dd, IDOK);
        });
        press(d, save_view_button);
        EXPECT_EQ(fnd_saved_view_count, 2);
        plat_answer_message_box({IDYES, plat_box_key::none, "deleted:\n\n Plan \n\n", "Delete Saved View"});
        plat_answer_message_box({IDYES, plat_box_key::none, "Plan 2", "Delete Saved View"});
        model_saved = 1;
        press(d, delete_view_button);
        EXPECT_EQ(model_saved, 0);
        press(d, delete_view_button);
        EXPECT_EQ(entries(d), std::vector<std::string>{"No Saved Views..."});
        press(d, IDCANCEL);
    });
}

TEST_F(SavedViews, RetrieveDropsWhatTheResultsCannotShowAndValuesPastTheTables)
{
    fnd_saved_view r;
    init_fnd_saved_view(r);
    view_record saved{};
    saved.display_options.member_labels = 15;
    saved.display_options.member_labels_rendered = 16;
    saved.display_options.member_color_basis = 3;
    saved.display_options.deflected_kind = 1;
    saved.display_options.plate_contours = 1;
    saved.results_combination = 2;
    saved.mode_kind = 7;          // beyond the five mass cases
    saved.floor_index = 3;        // a floor this model does not have
    saved.anim_frames = 2;        // before the first list entry (5)
    saved.mode_number = 0;
    capture_saved_view(saved, r);

    const int32_t saved_lc_count = fnd_LC_count;
    fnd_LC_count = 3;
    fnd_results_available = 0;
    view_record v{};
    restore_saved_view(v, r);
    EXPECT_EQ(v.display_options.member_labels, 0);
    EXPECT_EQ(v.display_options.member_labels_rendered, 0);
    EXPECT_EQ(v.display_options.member_color_basis, 1);
    EXPECT_EQ(v.display_options.deflected_kind, 0);
    EXPECT_EQ(v.display_options.plate_contours, 0);
    EXPECT_EQ(v.results_combination, 0);
    EXPECT_EQ(v.mode_kind, 0);
    EXPECT_EQ(v.floor_index, 0);
    EXPECT_EQ(v.anim_frames, 5);
    EXPECT_EQ(v.mode_number, 1);

    // With results the options stay; a combination past the table still falls back to the first.
    fnd_results_available = 1;
    restore_saved_view(v, r);
    EXPECT_EQ(v.display_options.member_labels, 15);
    EXPECT_EQ(v.display_options.member_color_basis, 3);
    EXPECT_EQ(v.results_combination, 2);
    r.ints[17] = 3;
    restore_saved_view(v, r);
    EXPECT_EQ(v.results_combination, 0);
    fnd_LC_count = saved_lc_count;
}

TEST_F(SavedViews, AHundredthViewIsRefused)
{
    add_point(0.0, 0.0);
    HWND view = open_active_view();
    fnd_saved_view_count = 99;
    for (int32_t i = 0; i < 99; ++i)
        std::snprintf(fnd_saved_view_desc[i], saved_view_desc_size, "V%d", i);
    views_dialog(view, [&](HWND d) {
        plat_answer_message_box({IDOK, plat_box_key::none, "There is a maximum of 99 saved views.", ""});
        press(d, save_view_button);
        press(d, IDCANCEL);
    });
    EXPECT_EQ(fnd_saved_view_count, 99);
    EXPECT_EQ(model_saved, 1);
}

// Open a small model, pick, save a selection state and a view, write the file, read it back:
// the states, the masks and the views come back, and retrieving them restores the view.
TEST_F(SavedViews, StatesMasksAndViewsSurviveSaveAndOpen)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / ("saved_views_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string model = (folder / "small.fnd").string();
    fnd_model_file_values values{};
    clear_fnd_model_file_values(&values);
    auto save = [&] {
        FILE* file = std::fopen(model.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(write_fnd_model_text(file, values, "123456789012345", 0, nullptr), 1);
        std::fclose(file);
    };
    auto open = [&] {
        fnd_saved_view_count = fnd_selection_state_count = 0;
        clear_fnd_model_file_values(&values);
        begin_read_log(model.c_str());
        const int32_t status = read_fnd_model_file(model.c_str(), &values, 1).status;
        std::string log;
        if (FILE* f = std::fopen((folder / "small.log").string().c_str(), "rb")) {
            char buffer[2000];
            log.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
            std::fclose(f);
        }
        ASSERT_EQ(status, fnd_read_done) << log;
    };
    std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/pump_house.fnd", model,
                               std::filesystem::copy_options::overwrite_existing);
    open();
    // The file has no pile caps, so the model has none (a new model's caps would name a pile the
    // file lacks and the next read would refuse the file).
    EXPECT_EQ(fnd_pilecap_def_count, 0);
    const int32_t states = fnd_selection_state_count;   // the file brings its own
    const std::string new_state = "Select State " + std::to_string(states + 1);
    ASSERT_EQ(fnd_point_count, 4);
    HWND view = open_active_view();
    HWND client = client_of(view);
    view_record& v = *record_of(view);

    double px, py;
    world_to_client(fnd_points[2].x, 0, fnd_points[2].z, &px, &py);
    plat_click(client, static_cast<int>(px) + 2, static_cast<int>(py) - 1);
    plat_run_pending();
    ASSERT_EQ(v.joint_selection[2], 0);

    plat_when_dialog("SAVESELDLG", [](HWND d) {
        plat_when_dialog("SELECTDESCDLG", [](HWND dd) { press(dd, IDOK); });
        press(d, save_state_button);
        press(d, IDCANCEL);
    });
    command(selection_states_command);
    views_dialog(view, [](HWND d) {
        save_as(d, "North");
        press(d, IDCANCEL);
    });
    std::vector<uint32_t> masks;
    for (int32_t i = 0; i < fnd_point_count; ++i)
        masks.push_back(fnd_points[i].selection_mask);
    const fnd_saved_view record = fnd_saved_views[0];

    save();
    open();

    ASSERT_EQ(fnd_selection_state_count, states + 1);
    EXPECT_EQ(std::string(trim_copy(fnd_selection_state_names[states], 1)), new_state);
    for (int32_t i = 0; i < fnd_point_count; ++i)
        EXPECT_EQ(fnd_points[i].selection_mask, masks[i]) << i;
    ASSERT_EQ(fnd_saved_view_count, 1);
    EXPECT_EQ(std::string(trim_copy(fnd_saved_view_desc[0], 1)), "North");
    // The file keeps six decimals of each double; integers and options come back exactly.
    const fnd_saved_view& back = fnd_saved_views[0];
    EXPECT_EQ(std::memcmp(back.ints, record.ints, sizeof record.ints), 0);
    EXPECT_EQ(std::memcmp(back.plot_options, record.plot_options, sizeof record.plot_options), 0);
    for (int32_t i = 0; i < saved_view_real_count; ++i)
        EXPECT_NEAR(back.reals[i], record.reals[i], 1e-6 * std::max(1.0, std::fabs(record.reals[i]))) << i;

    // Everything selected and the view moved: retrieving both brings the picture back.
    command(select_all_command);
    const view_record before = v;
    move_away(v);
    plat_when_dialog("SAVESELDLG", [&](HWND d) {
        SendDlgItemMessage(d, selection_states_list, CB_SETCURSEL, states, 0);
        press(d, retrieve_state_button);
    });
    command(selection_states_command);
    views_dialog(view, [](HWND d) { press(d, retrieve_view_button); });
    EXPECT_EQ(v.joint_selection[2], 0);
    EXPECT_EQ(v.joint_selection[0], item_selected);
    EXPECT_NEAR(v.scale, before.scale, 1e-6 * before.scale);
    EXPECT_NEAR(v.view_angle_x, before.view_angle_x, 1e-6);
    EXPECT_EQ(v.orthographic, before.orthographic);
    EXPECT_EQ(std::memcmp(&v.display_options, &before.display_options, sizeof v.display_options), 0);

    clear_warning_log(current_warning_log());
    std::filesystem::remove_all(folder);
}

}  // namespace
