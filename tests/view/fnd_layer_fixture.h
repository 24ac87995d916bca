// A foundation model view for the layer tests: the foundation program, the white colour set, a
// fresh view made current with its whole picture as the drawing area, and the pixel of a model
// point as the layers compute it.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "core/product_variant.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

class fnd_layer_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        init_plot_options();
        set_view_colours(0);
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        product_variant = saved_variant;
        fnd_state_test::TearDown();
    }
    // Picture pixel of the model point (x, y, z), rounded half away from zero.
    static std::pair<int, int> pixel(double x, double y, double z)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, y, z, &fx, &fy, &depth);
        return {static_cast<int>(fx), static_cast<int>(fy)};
    }
    // Puts the model point (x, y, z) on the picture pixel (px, py), keeping the zoom.
    void place(double x, double y, double z, int px, int py)
    {
        auto [ax, ay] = pixel(x, y, z);
        view->extent_pixel_x += px - ax;
        view->extent_pixel_y += py - ay;
        view->origin_pixel_x += px - ax;
        view->origin_pixel_y += py - ay;
    }
    view_record* view = nullptr;
    int32_t saved_variant = 0;
};
