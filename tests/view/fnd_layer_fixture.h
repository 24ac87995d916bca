// A foundation model view for the layer tests: the foundation program, the white colour set, a
// fresh view made current with its whole picture as the drawing area, and the pixel of a model
// point as the layers compute it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/product_variant.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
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
        saved_length = length_unit_factor, saved_dimension = section_dimension_factor;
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
        units_factors[factor_slot_lengths] = saved_length;
        section_dimension_factor = saved_dimension;
        fnd_state_test::TearDown();
    }
    // Lengths in feet, section dimensions in inches (put back after the test).
    static void feet_and_inches()
    {
        units_factors[factor_slot_lengths] = 12.0;
        section_dimension_factor = 1.0;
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
    // The bounding box of some pixels, and whether two boxes agree within a pixel.
    static RECT pixel_box(const std::vector<std::pair<int, int>>& pixels)
    {
        RECT b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (const auto& [x, y] : pixels) {
            b.left = std::min<LONG>(b.left, x), b.right = std::max<LONG>(b.right, x);
            b.top = std::min<LONG>(b.top, y), b.bottom = std::max<LONG>(b.bottom, y);
        }
        return b;
    }
    static bool boxes_agree(const RECT& a, const RECT& b)
    {
        return std::abs(a.left - b.left) <= 1 && std::abs(a.right - b.right) <= 1 && std::abs(a.top - b.top) <= 1 &&
               std::abs(a.bottom - b.bottom) <= 1;
    }
    view_record* view = nullptr;
    int32_t saved_variant = 0;
    double saved_length = 1.0, saved_dimension = 1.0;
};
