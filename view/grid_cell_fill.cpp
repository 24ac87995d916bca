#include "view/grid_cell_fill.h"

#include <vector>

#include "analysis/dynamic_results.h"
#include "app/main_frame.h"
#include "app/refresh_setting.h"
#include "app/save_check.h"
#include "model/frame_row_adds.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/undo_snapshots.h"
#include "platform/windows.h"
#include "view/drawing_grid_points.h"
#include "view/other_views_refresh.h"
#include "view/point_projection.h"
#include "view/view_geometry.h"
#include "view/view_record.h"

namespace {

constexpr int32_t wall_panel_kind = 7;
// Four new corner joints must always fit.
constexpr int32_t joint_limit_for_cell = 99996;

struct grid_cell {
    int32_t corners[4];  // indexes into the grid points; -1 for the missing fourth
};

void pixel_of(const double* points, int32_t index, int32_t* px, int32_t* py)
{
    double x = 0.0, y = 0.0, z = 0.0;
    const double* p = points + 3 * index;
    model_to_view(p[0], p[1], p[2], &x, &y, &z);
    *px = static_cast<int32_t>(x);
    *py = static_cast<int32_t>(y);
}

bool triangle_holds(const double* points, int32_t a, int32_t b, int32_t c, int32_t cx, int32_t cy)
{
    int32_t vx[3], vy[3];
    pixel_of(points, a, &vx[0], &vy[0]);
    pixel_of(points, b, &vx[1], &vy[1]);
    pixel_of(points, c, &vx[2], &vy[2]);
    int32_t inside = 0;
    point_in_triangle(cx, cy, vx, vy, &inside);
    return inside != 0;
}

bool cell_holds(const double* points, const grid_cell& cell, int32_t cx, int32_t cy)
{
    const int32_t* k = cell.corners;
    if (triangle_holds(points, k[0], k[1], k[2], cx, cy))
        return true;
    return k[3] >= 0 && triangle_holds(points, k[0], k[2], k[3], cx, cy);
}

// The cells in walking order: rectangular rows and columns, or for a radial grid the quadrilaterals
// between consecutive spokes and rings and then the triangles at the centre.
std::vector<grid_cell> grid_cells(const view_record& view)
{
    std::vector<grid_cell> cells;
    if (view.grid_radial == 0) {
        const int32_t nx = view.grid_x_count;
        const int32_t ny = view.grid_y_count;
        auto p = [ny](int32_t i, int32_t j) { return i * (ny + 1) + j; };
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t j = 0; j < ny; ++j)
                cells.push_back({{p(i, j), p(i, j + 1), p(i + 1, j + 1), p(i + 1, j)}});
        return cells;
    }
    const int32_t spokes = view.grid_angle_count;
    const int32_t rings = view.grid_radius_count;
    auto p = [rings](int32_t k, int32_t m) { return 1 + k * rings + m; };
    for (int32_t k = 0; k + 1 < spokes; ++k)
        for (int32_t m = 0; m + 1 < rings; ++m)
            cells.push_back({{p(k, m), p(k + 1, m), p(k + 1, m + 1), p(k, m + 1)}});
    for (int32_t k = 0; k + 1 < spokes && rings > 0; ++k)
        cells.push_back({{0, p(k, 0), p(k + 1, 0), -1}});
    return cells;
}

// Finds or adds the cell's corner joints and adds the item; false when a joint could not be had.
bool fill_cell(const view_record& view, const double* points, const grid_cell& cell, int32_t kind)
{
    save_undo_state();
    int32_t joints[4] = {0, 0, 0, 0};
    for (int32_t c = 0; c < 4; ++c) {
        if (cell.corners[c] < 0)
            continue;
        const double* p = points + 3 * cell.corners[c];
        int32_t added = 0;
        joints[c] = find_or_add_joint(p[0], p[1], p[2], &added, 0);
        if (joints[c] < 1)
            return false;
    }
    model_prepared = 0;
    if (dynamic_results_present)
        clear_dynamic_results(0);
    model_saved = 0;
    if (kind == wall_panel_kind && cell.corners[3] >= 0) {
        const wall_panel_tool_settings& w = view.wall_panel_tool;
        add_wall_panel(joints, w.material_type, w.material, w.activity, view.label_prefix_wall,
                       w.thickness, w.design_rule);
    } else {
        const plate_tool_settings& t = view.plate_tool;
        add_plate(joints, t.material_type, t.material, t.thickness, t.direction_1, t.direction_2,
                  t.activity, t.formulation, t.releases, view.plate_prefix, -1, t.plate_int_f);
    }
    return true;
}

}  // namespace

void fill_grid_cell(int32_t cx, int32_t cy, int32_t* created, int32_t kind)
{
    *created = 0;
    if (!current_view)
        return;
    const view_record& view = *current_view;
    const int32_t counted = view.grid_radial == 0
                                ? (view.grid_x_count + 1) * (view.grid_y_count + 1)
                                : (view.grid_radius_count + 1) * view.grid_angle_count + 1;
    if (counted <= 3)
        return;
    if (joint_count > joint_limit_for_cell) {
        MessageBox(mdi_client_window, "Maximum number of joints exceeded!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    if (view.grid_radial != 0 && kind == wall_panel_kind)
        return;
    const int32_t listed = drawing_grid_point_count(view);
    std::vector<double> points(3 * static_cast<size_t>((counted > listed ? counted : listed) + 100));
    drawing_grid_points(view, points.data());
    for (const grid_cell& cell : grid_cells(view)) {
        if (!cell_holds(points.data(), cell, cx, cy))
            continue;
        if (fill_cell(view, points.data(), cell, kind)) {
            *created = 1;
            if (immediate_refresh)
                refresh_other_views();
        }
        return;
    }
}
