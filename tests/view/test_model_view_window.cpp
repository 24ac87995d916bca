// The "Model View" window driven through its messages: creation and fit, the current view across
// messages to other views, keys, the wheel, scroll bars, resizing, commands and the popup menu.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/main_frame.h"
#include "model/undo_ring.h"
#include "platform/commctrl.h"
#include "platform/property_sheet.h"
#include "platform/testing.h"
#include "settings/plot_options_file.h"
#include "settings/product_setup.h"
#include "tests/view/view_window_fixture.h"
#include "view/view_client.h"
#include "view/view_commands.h"
#include "view/view_windows.h"
#include "view/view_colours.h"
#include "view/view_projection.h"

namespace {

class ModelView : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_point(0, 40);
        add_beam(1, 2);
        add_beam(2, 3);
    }
};

TEST_F(ModelView, OpensFittedInPlanWithItsRecordAndFreesIt)
{
    HWND view = open_view();
    ASSERT_NE(view, nullptr);
    view_record* record = record_of(view);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(current_view, record);
    HWND client = client_of(view);
    ASSERT_NE(client, nullptr);
    RECT r;
    GetClientRect(client, &r);
    EXPECT_EQ(record->draw_right, r.right - 1);
    EXPECT_EQ(record->draw_bottom, r.bottom - 1);
    // Plan: u = z spans 40, w = -x spans 20; the tighter direction gets 75 percent.
    const double fx = r.right / 40.0, fy = r.bottom / 20.0;
    EXPECT_DOUBLE_EQ(record->scale, 0.75 * (fx < fy ? fx : fy));
    EXPECT_DOUBLE_EQ(record->view_dir_y, 1.0);
    EXPECT_EQ(record->orthographic, 1);
    EXPECT_NE(record->picture, nullptr);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(record->joint_selection[i], item_selected);

    // The model's centre lands in the client's centre.
    double px, py;
    world_to_client(10, 0, 20, &px, &py);
    EXPECT_NEAR(px, r.right / 2.0, 1.0);
    EXPECT_NEAR(py, r.bottom / 2.0, 1.0);

    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(view), 0);
    plat_run_pending();
    EXPECT_EQ(current_view, nullptr);
}

TEST_F(ModelView, MessagesToAnInactiveViewLeaveTheActiveViewCurrent)
{
    HWND first = open_view(0, 0);
    HWND second = open_view(50, 50);
    ASSERT_EQ(active_mdi_child(), second);
    view_record* active = record_of(second);
    EXPECT_EQ(current_view, active);
    const double scale_before = record_of(first)->scale;
    SendMessage(first, WM_COMMAND, 5612, 0);  // Zoom In on the background view
    EXPECT_DOUBLE_EQ(record_of(first)->scale, scale_before * record_of(first)->zoom_ratio);
    EXPECT_EQ(current_view, active);
    SendMessage(first, view_refresh_message, 0, 0);
    SendMessage(client_of(first), WM_KEYDOWN, VK_RIGHT, 0);
    InvalidateRect(client_of(first), nullptr, FALSE);
    UpdateWindow(client_of(first));
    EXPECT_EQ(current_view, active);
    // Activating the first makes it current; its record is the one that changed.
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_EQ(current_view, record_of(first));
}

TEST_F(ModelView, LeavingAViewEndsItsToolsAndComingBackRestoresTheZoomBox)
{
    HWND first = open_view(0, 0);
    view_record& v = *record_of(first);
    v.draw_member_state = 1;
    v.edit_tool = 12;
    SendMessage(first, WM_COMMAND, 5614, 0);
    HWND second = open_view(40, 40);
    ASSERT_EQ(active_mdi_child(), second);
    EXPECT_EQ(v.draw_member_state, 0);
    EXPECT_EQ(v.edit_tool, 0);
    EXPECT_EQ(v.zoom_box_state, 1);  // the zoom box survives
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_EQ(current_view, &v);
    EXPECT_EQ(v.zoom_box_state, 1);
}

TEST_F(ModelView, SingleViewClosesTheOthersAndFillsTheClient)
{
    open_view(0, 0);
    open_view(30, 30);
    open_model_view();
    plat_run_pending();
    int views = 0;
    EnumChildWindows(mdi_client_window, [](HWND w, LPARAM count) {
        if (GetParent(w) == mdi_client_window)
            ++*reinterpret_cast<int*>(count);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&views));
    EXPECT_EQ(views, 1);
    HWND view = active_mdi_child();
    ASSERT_NE(view, nullptr);
    RECT outer, client;
    GetWindowRect(view, &outer);
    GetClientRect(mdi_client_window, &client);
    EXPECT_EQ(outer.right - outer.left, client.right);
    EXPECT_EQ(outer.bottom - outer.top, client.bottom);
    EXPECT_EQ(current_view, record_of(view));
}

TEST_F(ModelView, NewModelOpensOneMaximisedPlanViewWithTheDrawingGrid)
{
    open_view(0, 0);
    open_view_edit_tools();
    plat_run_pending();
    HWND view = active_mdi_child();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsZoomed(view));
    view_record& v = *record_of(view);
    EXPECT_EQ(current_view, &v);
    EXPECT_EQ(v.grid_shown, 1);
    EXPECT_EQ(v.edit_tools_shown, 1);
    EXPECT_NE(GetDlgItem(view, edit_tools_child_id), nullptr);
    EXPECT_DOUBLE_EQ(v.view_dir_y, 1.0);  // the foundation program's plan
}

TEST_F(ModelView, CtrlGOpensAndClosesTheEditToolsBarAboveTheClient)
{
    toolbar_height = 28;
    HWND view = open_view();
    view_record& v = *record_of(view);
    SetFocus(view);
    plat_press_key('G', PLAT_CONTROL);
    plat_run_pending();
    EXPECT_EQ(v.edit_tools_shown, 1);
    RECT client;
    GetWindowRect(client_of(view), &client);
    POINT corner = {client.left, client.top};
    ScreenToClient(view, &corner);
    EXPECT_EQ(corner.y, 28);
    v.draw_member_state = 1;
    plat_press_key('G', PLAT_CONTROL);
    plat_run_pending();
    EXPECT_EQ(v.edit_tools_shown, 0);
    EXPECT_EQ(v.draw_member_state, 0);
    EXPECT_EQ(GetDlgItem(view, edit_tools_child_id), nullptr);
    GetWindowRect(client_of(view), &client);
    corner = {client.left, client.top};
    ScreenToClient(view, &corner);
    EXPECT_EQ(corner.y, 2);
}

TEST_F(ModelView, WheelZoomsAboutTheCursor)
{
    HWND view = open_view();
    HWND client = client_of(view);
    view_record& v = *record_of(view);
    // The model point under pixel (150, 120) stays under it.
    double x, y, z;
    screen_to_world(150, 120, 0.0, &x, &y, &z);
    const double scale = v.scale;
    plat_wheel(client, 150, 120, WHEEL_DELTA);
    plat_run_pending();
    EXPECT_NEAR(v.scale, scale / 0.9, scale * 0.02);  // the window shrinks to 0.9, in whole pixels
    double px, py;
    world_to_client(x, 0, z, &px, &py);
    EXPECT_NEAR(px, 150, 1.0);
    EXPECT_NEAR(py, 120, 1.0);
    // Zooming out about another pixel keeps that one's model point.
    screen_to_world(300, 90, 0.0, &x, &y, &z);
    const double zoomed = v.scale;
    plat_wheel(client, 300, 90, -WHEEL_DELTA);
    plat_run_pending();
    EXPECT_NEAR(v.scale, zoomed / 1.1, zoomed * 0.02);
    world_to_client(x, 0, z, &px, &py);
    // The zoom window is kept in whole pixels and halved in integers: a little over a pixel.
    EXPECT_NEAR(px, 300, 1.5);
    EXPECT_NEAR(py, 90, 1.5);

    // Without wheel navigation the wheel scrolls a line instead.
    middle_button_navigation = 0;
    const double pan = v.pan_y, zoom = v.scale;
    plat_wheel(client, 150, 120, WHEEL_DELTA);
    plat_run_pending();
    EXPECT_DOUBLE_EQ(v.scale, zoom);
    EXPECT_GT(v.pan_y, pan);
}

TEST_F(ModelView, KeysBecomeCommandsAndF3F4DoNothing)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    SetFocus(view);
    const double scale = v.scale, pan_x = v.pan_x, pan_y = v.pan_y;
    for (int key : {VK_F3, VK_F4, VK_F12}) {
        plat_press_key(key);
        plat_run_pending();
    }
    SendMessage(view, WM_COMMAND, 5641, 0);
    SendMessage(view, WM_COMMAND, 5642, 0);
    plat_run_pending();
    EXPECT_EQ(v.scale, scale);
    EXPECT_EQ(v.pan_x, pan_x);
    EXPECT_EQ(v.pan_y, pan_y);

    plat_press_key(VK_ADD);
    plat_run_pending();
    EXPECT_DOUBLE_EQ(v.scale, scale * v.zoom_ratio);
    plat_press_key(VK_SUBTRACT);
    plat_run_pending();
    EXPECT_NEAR(v.scale, scale, 1e-12 * scale);

    plat_press_key(VK_RIGHT);  // a horizontal line down: the model moves left
    plat_run_pending();
    EXPECT_LT(v.pan_x, pan_x);
    plat_press_key(VK_F5);
    plat_run_pending();
    EXPECT_EQ(v.distance_state, 3);
}

TEST_F(ModelView, ScrollBarsFollowTheZoomAndResizesKeepTheModelCentred)
{
    HWND view = open_view();
    HWND client = client_of(view);
    view_record& v = *record_of(view);
    SCROLLINFO info = {sizeof info, SIF_ALL};
    GetScrollInfo(client, SB_HORZ, &info);
    const int range = static_cast<int>(std::floor((v.extent_x_max - v.extent_x_min) * v.scale + 0.5));
    EXPECT_EQ(info.nMax - static_cast<int>(info.nPage), range);
    EXPECT_EQ(info.nPos, range / 2);

    // An odd resize moves the picture by half a pixel less; a second one catches up.
    view_record copy = v;
    const int32_t blit = copy.blit_x;
    resize_view(copy, copy.draw_right + 1 + 3, copy.draw_bottom + 1);
    EXPECT_EQ(copy.blit_x, blit - 1);
    EXPECT_DOUBLE_EQ(copy.resize_rest_x, 0.5);
    resize_view(copy, copy.draw_right + 1 + 3, copy.draw_bottom + 1);
    EXPECT_EQ(copy.blit_x, blit - 3);
    EXPECT_DOUBLE_EQ(copy.resize_rest_x, 0.0);

    // A real resize keeps the model centred.
    MoveWindow(view, 0, 0, 700, 500, TRUE);
    plat_run_pending();
    RECT r;
    GetClientRect(client, &r);
    EXPECT_EQ(v.draw_right, r.right - 1);
    double px, py;
    world_to_client(10, 0, 20, &px, &py);
    EXPECT_NEAR(px, r.right / 2.0, 1.5);
    EXPECT_NEAR(py, r.bottom / 2.0, 1.5);
}

TEST_F(ModelView, ScrollingNearThePictureEdgeRecentresAndThumbPositionOnlyPlacesLegends)
{
    HWND view = open_view();
    HWND client = client_of(view);
    view_record& v = *record_of(view);
    const int32_t blit = v.blit_x;
    SendMessage(client, WM_HSCROLL, SB_THUMBPOSITION, 0);
    EXPECT_EQ(v.blit_x, blit);
    SendMessage(client, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_LT(v.pan_x, 0.0);
    EXPECT_GT(v.blit_x, blit);
    // Zoomed far in, paging runs the window to the picture's margin: it comes back to the centre.
    v.scale *= 40;
    for (int i = 0; i < 12; ++i)
        SendMessage(client, WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GE(v.blit_x, 50);
    EXPECT_LE(v.blit_x + v.draw_right + 1, 2500 - 50);
}

TEST_F(ModelView, ViewCommandsZoomTurnAndChangeTheDepthEffect)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    const double fit = v.scale;
    SendMessage(view, WM_COMMAND, 5612, 0);
    SendMessage(view, WM_COMMAND, 5613, 0);
    EXPECT_NEAR(v.scale, fit, 1e-12 * fit);

    // Depth effect: perspective, then back to parallel at the far bound; Zoom Full is parallel.
    SendMessage(view, WM_COMMAND, 5608, 0);  // isometric, so the model has depth
    ASSERT_GT(v.eye_distance_max, 0.0);
    v.eye_distance = v.eye_distance_max;
    SendMessage(view, WM_COMMAND, 5615, 0);
    EXPECT_EQ(v.orthographic, 0);
    EXPECT_NEAR(v.eye_distance, v.eye_distance_max * 0.5, 1e-9 * v.eye_distance_max);
    for (int i = 0; i < 10; ++i)
        SendMessage(view, WM_COMMAND, 5636, 0);
    EXPECT_GE(v.eye_distance, v.eye_distance_min);
    for (int i = 0; i < 10; ++i)
        SendMessage(view, WM_COMMAND, 5637, 0);
    EXPECT_EQ(v.orthographic, 1);
    EXPECT_NEAR(v.eye_distance, v.eye_distance_max, 1e-9 * v.eye_distance_max);
    SendMessage(view, WM_COMMAND, 5615, 0);
    v.pan_x = 3;
    SendMessage(view, WM_COMMAND, 5617, 0);
    EXPECT_EQ(v.orthographic, 1);
    EXPECT_EQ(v.pan_x, 0.0);
    EXPECT_DOUBLE_EQ(v.scale, v.fit_scale);

    // Plan looks along Y: Y rotate turns the picture in its plane; X rotate tilts the line of sight.
    SendMessage(view, WM_COMMAND, 5610, 0);
    SendMessage(view, WM_COMMAND, 5604, 0);
    EXPECT_DOUBLE_EQ(v.view_dir_y, 1.0);
    EXPECT_NEAR(v.roll_angle, v.rotation_increment, 1e-12);
    SendMessage(view, WM_COMMAND, 5602, 0);  // about X by -r: (y, z) = (cos -r, sin -r)
    EXPECT_NEAR(v.view_dir_y, std::cos(v.rotation_increment), 1e-12);
    EXPECT_NEAR(v.view_dir_z, -std::sin(v.rotation_increment), 1e-12);
    EXPECT_NEAR(v.view_dir_x, 0.0, 1e-12);
    EXPECT_NEAR(v.elev_sin, -std::sin(v.rotation_increment), 1e-12);

    // Pan and rotate tools, and undo and redo with no step do nothing.
    SendMessage(view, WM_COMMAND, 5644, 0);
    EXPECT_EQ(v.pan_state, 2);
    SendMessage(view, WM_COMMAND, 5643, 0);
    EXPECT_EQ(v.rotate_state, 2);
    undo_count = redo_count = 0;
    SendMessage(view, WM_COMMAND, 5006, 0);
    SendMessage(view, WM_COMMAND, 5005, 0);
}

TEST_F(ModelView, PopupMenuRunsTheChosenCommandAndCloneViewCopiesTheView)
{
    HWND view = open_view(10, 10, 600, 400);
    HWND client = client_of(view);
    view_record& v = *record_of(view);
    v.scale *= 3;
    plat_answer_popup_menu(5617);
    plat_click(client, 100, 100, VK_RBUTTON);
    plat_run_pending();
    ASSERT_EQ(plat_popup_menu_log().size(), 1u);
    EXPECT_DOUBLE_EQ(v.scale, v.fit_scale);

    // A right click that ends the zoom box still shows the menu; one that ends a pan does not.
    SendMessage(view, WM_COMMAND, 5614, 0);
    EXPECT_EQ(v.zoom_box_state, 1);
    plat_answer_popup_menu(0);
    plat_advance_clock(1000);  // not a double click
    plat_click(client, 100, 100, VK_RBUTTON);
    plat_run_pending();
    EXPECT_EQ(v.zoom_box_state, 0);
    EXPECT_EQ(plat_popup_menu_log().size(), 2u);
    v.pan_state = 2;
    plat_advance_clock(1000);
    plat_click(client, 100, 100, VK_RBUTTON);
    plat_run_pending();
    EXPECT_EQ(v.pan_state, 0);
    EXPECT_EQ(plat_popup_menu_log().size(), 2u);

    v.scale *= 2;
    v.joint_selection[2] = 0;
    RECT outer;
    GetWindowRect(view, &outer);
    plat_answer_popup_menu(221);
    plat_advance_clock(1000);
    plat_click(client, 100, 100, VK_RBUTTON);
    plat_run_pending();
    HWND clone = active_mdi_child();
    ASSERT_NE(clone, view);
    RECT copy_outer;
    GetWindowRect(clone, &copy_outer);
    EXPECT_EQ(copy_outer.right - copy_outer.left, outer.right - outer.left + 1);
    EXPECT_EQ(copy_outer.bottom - copy_outer.top, outer.bottom - outer.top + 1);
    view_record& c = *record_of(clone);
    EXPECT_NE(&c, &v);
    EXPECT_EQ(c.joint_selection[2], 0);
    EXPECT_NE(c.joint_selection, v.joint_selection);
    EXPECT_EQ(current_view, &c);
    EXPECT_EQ(view_copy_pending, 0);
}

TEST_F(ModelView, PlotOptionsOpenWithTheProgramsPagesAndRecallLastDialogReopensThem)
{
    HWND view = open_view();
    view_record& v = *record_of(view);
    SendMessage(view, WM_COMMAND, 950, 0);  // no dialog yet: nothing opens
    int pages = 0;
    plat_when_dialog("Set Options for Current View", [&](HWND sheet) {
        HWND tabs = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
        pages = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
        SendMessage(sheet, PSM_SETCURSEL, 3, 0);
        plat_press_key(VK_RETURN);
    });
    SetFocus(view);
    plat_press_key(VK_F2);
    plat_run_pending();
    EXPECT_EQ(pages, 7);  // the foundation program's pages
    EXPECT_EQ(v.tool_command, 5601);

    int32_t opened_at = -1;
    plat_when_dialog("Set Options for Current View", [&](HWND sheet) {
        HWND page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        opened_at = static_cast<int32_t>(GetWindowLongPtr(page, GWLP_USERDATA));
        plat_press_key(VK_ESCAPE);
    });
    SendMessage(view, WM_COMMAND, 950, 0);
    plat_run_pending();
    EXPECT_EQ(opened_at, 3);
    EXPECT_EQ(current_view, &v);
}

TEST_F(ModelView, PaintsTheModelIntoItsPicture)
{
    HWND view = open_view(0, 0, 500, 400);
    HWND client = client_of(view);
    plat_run_pending();
    UpdateWindow(client);
    // The beam from point 1 (0, 0) to 2 (20, 0) runs along z = 0: the left edge of the plan.
    double px, py;
    world_to_client(10, 0, 0, &px, &py);
    EXPECT_EQ(plat_read_window_pixel(client, static_cast<int>(px), static_cast<int>(py)), clr_member);
    world_to_client(10, 0, 20, &px, &py);
    EXPECT_EQ(plat_read_window_pixel(client, static_cast<int>(px), static_cast<int>(py)), RGB(255, 255, 255));
    // The picture as the engineer sees it, for a look when the numbers above fail.
    const std::string png = (std::filesystem::temp_directory_path() / "model_view_plan.png").string();
    EXPECT_TRUE(plat_snapshot(view, png.c_str()));
}

// "Set as Default" writes the view's settings to the plot options file; a new view takes them.
TEST_F(ModelView, SetAsDefaultMakesTheViewsSettingsThoseOfNewViews)
{
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof data_folder);
    const std::string folder = testing::TempDir() + "set_as_default_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    std::snprintf(data_folder, sizeof data_folder, "%s", folder.c_str());

    HWND view = open_view();
    record_of(view)->display_options.show_axes = 1;
    record_of(view)->diagram_scale = 90;
    SendMessage(view, WM_COMMAND, 38034, 0);
    char path[700];
    plot_options_path(path, sizeof path);
    EXPECT_TRUE(std::filesystem::exists(path));
    init_plot_options();
    EXPECT_EQ(default_plot_settings[38], 1);
    EXPECT_EQ(default_diagram_scale, 90);

    std::filesystem::remove_all(folder);
    std::memcpy(data_folder, saved_folder, sizeof data_folder);
    init_plot_options();
}

}  // namespace
