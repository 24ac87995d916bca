// Pan, rotate and the zoom box with the mouse, through the view client's messages.
#include <cmath>

#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "tests/view/view_window_fixture.h"
#include "view/view_navigation.h"
#include "view/view_projection.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class ViewNavigation : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 40);
        view = open_view();
        client = client_of(view);
        v = record_of(view);
    }
    HWND view = nullptr, client = nullptr;
    view_record* v = nullptr;
};

TEST_F(ViewNavigation, MiddleDragPansPixelForPixelWithoutRerendering)
{
    double x0, y0;
    world_to_client(20, 0, 40, &x0, &y0);
    plat_mouse_down(client, 100, 100, VK_MBUTTON);
    plat_run_pending();
    EXPECT_EQ(v->pan_state, 1);
    plat_mouse_move(client, 130, 90);
    plat_mouse_move(client, 137, 80);
    plat_run_pending();
    double x1, y1;
    world_to_client(20, 0, 40, &x1, &y1);
    EXPECT_NEAR(x1 - x0, 37, 1.0);
    EXPECT_NEAR(y1 - y0, -20, 1.0);
    plat_mouse_up(client, 137, 80, VK_MBUTTON);
    plat_run_pending();
    EXPECT_EQ(v->pan_state, 0);

    // The Pan tool makes the left button pan and stays armed after the drag.
    SendMessage(view, WM_COMMAND, 5644, 0);
    plat_drag(client, {200, 200}, {180, 200});
    plat_run_pending();
    EXPECT_EQ(v->pan_state, 2);
    double x2, y2;
    world_to_client(20, 0, 40, &x2, &y2);
    EXPECT_NEAR(x2 - x1, -20, 1.0);
    plat_advance_clock(1000);
    plat_click(client, 10, 10, VK_RBUTTON);  // the cancel, with no popup menu
    plat_run_pending();
    EXPECT_EQ(v->pan_state, 0);
    // Escape cancels what a right click would.
    SendMessage(view, WM_COMMAND, 5643, 0);
    SetFocus(view);
    plat_press_key(VK_ESCAPE);
    plat_run_pending();
    EXPECT_EQ(v->rotate_state, 0);
}

TEST_F(ViewNavigation, RotateRatesAndTheThreePixelThreshold)
{
    view_record r = *v;
    r.rotation_increment = 0.2;
    product_variant = 2;
    set_rotate_rates(r, true, 200, 100);
    EXPECT_DOUBLE_EQ(r.rotate_rate_x, pi / 200);
    EXPECT_DOUBLE_EQ(r.rotate_rate_y, pi / 100);
    set_rotate_rates(r, true, 200, 1);  // flat box
    EXPECT_DOUBLE_EQ(r.rotate_rate_x, 0.02);
    product_variant = 3;
    set_rotate_rates(r, true, 200, 100);
    EXPECT_DOUBLE_EQ(r.rotate_rate_x, 0.02);

    const double axis_c[][3] = {{0.1, 0.5, 0.9}, {0.9, 0.1, 0.5}, {0.9, 0.5, 0.1}, {2, 0.3, 2}};
    const int32_t expected[] = {1, 2, 3, 2};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(choose_rotate_axis(axis_c[k]), expected[k]);

    // Shift + middle drag in the foundation plan: 2 pixels do nothing, 3 turn by r/10 per pixel.
    v->rotation_increment = 0.2;
    const double dir_z = v->view_dir_z, dir_y = v->view_dir_y, up = v->upright_angle;
    plat_mouse_down(client, 100, 100, VK_MBUTTON, PLAT_SHIFT);
    plat_run_pending();
    EXPECT_EQ(v->rotate_state, 1);
    EXPECT_DOUBLE_EQ(v->rotate_rate_x, 0.02);
    plat_mouse_move(client, 102, 102);
    plat_run_pending();
    EXPECT_EQ(v->view_dir_z, dir_z);
    EXPECT_EQ(v->view_dir_y, dir_y);
    EXPECT_EQ(v->upright_angle, up);
    EXPECT_EQ(v->rotate_axis, 0);
    plat_mouse_move(client, 103, 100);
    plat_run_pending();
    EXPECT_NE(v->rotate_axis, 0);
    const bool turned = v->view_dir_z != dir_z || v->upright_angle != up;
    EXPECT_TRUE(turned);
    const int32_t axis = v->rotate_axis;
    plat_mouse_move(client, 103, 130);  // a new direction keeps the axis of this drag
    plat_run_pending();
    EXPECT_EQ(v->rotate_axis, axis);
    plat_mouse_up(client, 103, 130, VK_MBUTTON);
    plat_run_pending();
    EXPECT_EQ(v->rotate_state, 0);
}

TEST_F(ViewNavigation, ZoomBoxZoomsOnlyWhenLargerThanTwoPixels)
{
    const double scale = v->scale;
    SendMessage(view, WM_COMMAND, 5614, 0);
    ASSERT_EQ(v->zoom_box_state, 1);
    plat_drag(client, {100, 100}, {102, 150});  // 2 x 50: disarms only
    plat_run_pending();
    EXPECT_EQ(v->zoom_box_state, 0);
    EXPECT_EQ(v->scale, scale);

    SendMessage(view, WM_COMMAND, 5614, 0);
    plat_advance_clock(1000);
    plat_drag(client, {100, 100}, {103, 103});  // 3 x 3 zooms
    plat_run_pending();
    EXPECT_EQ(v->zoom_box_state, 0);
    const double fx = double(v->draw_right - v->draw_left) / 3, fy = double(v->draw_bottom - v->draw_top) / 3;
    EXPECT_DOUBLE_EQ(v->scale, scale * (fx < fy ? fx : fy));

    // A box dragged out of the window is dropped and the tool stays armed.
    SendMessage(view, WM_COMMAND, 5614, 0);
    plat_advance_clock(1000);
    plat_mouse_down(client, 50, 50);
    plat_mouse_move(client, 60, 60);
    RECT r;
    GetClientRect(client, &r);
    plat_mouse_move(client, r.right + 20, 60);
    plat_run_pending();
    EXPECT_EQ(v->zoom_box_state, 1);
    plat_mouse_up(client, r.right + 20, 60);
    plat_run_pending();
}

TEST_F(ViewNavigation, ZoomBoxCentresTheBox)
{
    view_record r = *v;
    r.draw_left = r.draw_top = 0;
    r.draw_right = 400;
    r.draw_bottom = 300;
    r.scale = 2.0;
    r.pan_x = r.pan_y = 0.0;
    // Box (100, 50)-(200, 150): centre (150, 100) moves to (200, 150); zoom min(4, 3) = 3.
    ASSERT_TRUE(zoom_to_box(r, 200, 150, 100, 50));
    EXPECT_DOUBLE_EQ(r.pan_x, 25.0);
    EXPECT_DOUBLE_EQ(r.pan_y, 25.0);
    EXPECT_DOUBLE_EQ(r.scale, 6.0);
}

}  // namespace
