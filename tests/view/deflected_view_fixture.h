// A model view over a tiny model, for the deflected-shape and contour layers: the test builds its
// model, then opens the view of the chosen program; the results it loads are dropped afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "analysis/dynamic_results.h"
#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

class deflected_view_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant_ = product_variant;
        init_plot_options();
        set_view_colours(0);
    }
    void TearDown() override
    {
        current_view = nullptr;
        if (view)
            view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        clear_fnd_results_store();
        fnd_results_available = 0;
        frame_combination_results.clear();
        for (auto& family : mode_shapes)
            family.clear();
        mode_shape_joint_rows = 0;
        frame_solution_done = envelope_solution_done = 0;
        product_variant = saved_variant_;
        fnd_state_test::TearDown();
    }
    // The view of `variant` over the model built so far, at 1 unit to `scale` pixels.
    void open_view(int32_t variant)
    {
        product_variant = variant;
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        if (variant == 1 || variant == 2)
            reset_view_elevation(view);
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
        view->deflection_scale = 1.0;
    }
    // A solved slab mesh of two plates over plan X 0..20, Z 0..10 in one combination, the soil
    // pressure at each point equal to its X.
    static void solved_slab_with_pressure_as_x()
    {
        const double at[6][2] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
        for (int32_t i = 0; i < 6; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 6;
        fnd_slab_count = 1;
        const int32_t corners[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
        for (int32_t p = 0; p < 2; ++p) {
            init_plate(&fnd_plate_data[p]);
            fnd_plate_data[p].plate_flags = 3;
            for (int32_t k = 0; k < 4; ++k)
                fnd_plate_data[p].corners[k] = corners[p][k];
            fnd_plate_data[p].ints_after_plane_stress[1] = 1;
        }
        fnd_plate_count = 2;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
        fnd_combination_results& lc = fnd_results_for_combination(0);
        for (int32_t i = 0; i < 6; ++i) {
            lc.deflections[static_cast<size_t>(i)].header = {i, 1, -1};
            lc.node_stresses[static_cast<size_t>(i)].values[fnd_ns_soil_pressure] = at[i][0];
        }
        fnd_results_available = 1;
    }
    // Frame joint n (1-based) at (x, y, z).
    static void joint(int32_t n, double x, double y, double z)
    {
        joint_data[n - 1].x = x, joint_data[n - 1].y = y, joint_data[n - 1].z = z;
        joint_count = n > joint_count ? n : joint_count;
    }
    // One solved frame combination whose joints have no displacement yet.
    static frame_combination_tables& solve_frame_combination()
    {
        LC_count = 1;
        init_load_combination(&LC_data[0]);
        LC_data[0].solved = 1;
        frame_solution_done = 1;
        frame_combination_results.assign(1, {});
        frame_combination_tables& t = frame_combination_results[0];
        t.deflections.resize(static_cast<size_t>(joint_count));
        for (int32_t j = 0; j < joint_count; ++j)
            t.deflections[static_cast<size_t>(j)].header = {j, 1, -1};
        return t;
    }
    static void pixel(double x, double y, double z, int* px, int* py)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, y, z, &fx, &fy, &depth);
        *px = static_cast<int>(fx);
        *py = static_cast<int>(fy);
    }
    // The colour is found within `r` pixels of (x, y).
    static bool near(const picture_canvas& c, int x, int y, COLORREF colour, int r = 1)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (GetPixel(c.dc, x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    static int lit_in(const picture_canvas& c, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += c.lit(x, y) ? 1 : 0;
        return n;
    }
    // Lit pixels over the picture of the model box (x0, y0, z0)-(x1, y1, z1).
    static int lit_over(const picture_canvas& c, double x0, double y0, double z0, double x1, double y1, double z1)
    {
        int ax, ay, bx, by;
        pixel(x0, y0, z0, &ax, &ay);
        pixel(x1, y1, z1, &bx, &by);
        return lit_in(c, std::min(ax, bx) - 3, std::min(ay, by) - 3, std::max(ax, bx) + 3, std::max(ay, by) + 3);
    }
    view_record* view = nullptr;

private:
    int32_t saved_variant_ = 0;
};
