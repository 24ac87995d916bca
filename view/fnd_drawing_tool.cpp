#include "view/fnd_drawing_tool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/save_check.h"
#include "core/frame_windows.h"
#include "design/design_strip_cuts.h"
#include "design/design_strips.h"
#include "design/strip_boundary.h"
#include "files/fnd_results_file.h"
#include "core/product_variant.h"
#include "model/fnd_item_adds.h"
#include "mesh/fnd_mesh_state.h"
#include "model/fnd_item_tools.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/undo_snapshots.h"
#include "model/view_notices.h"
#include "platform/commctrl.h"
#include "tools/fnd_beam_tool.h"
#include "tools/fnd_slab_tool.h"
#include "tools/fnd_soil_region_tool.h"
#include "view/view_helpers.h"
#include "view/view_pick.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_foundation = 3;
constexpr int32_t polygon_kind_slab = 4;
constexpr int32_t polygon_kind_soil_region = 5;
constexpr int32_t polygon_kind_area_load = 6;
constexpr int32_t polygon_kind_design_strip = 7;

bool fnd_polygon_kind(int32_t kind)
{
    return kind >= polygon_kind_slab && kind <= polygon_kind_design_strip;
}

bool usable(const uint8_t* flags, int32_t i)
{
    return flags && (flags[i] & item_selected) && !(flags[i] & item_hidden);
}

bool near_pixel(double px, double py, int32_t x, int32_t y)
{
    const double dx = px - x, dy = py - y;
    return std::sqrt(dx * dx + dy * dy) <= pick_radius;
}

// The plan place of a click: an existing point within the pick radius, else the plan under it.
bool plan_place(int32_t x, int32_t y, double* px, double* pz)
{
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        double sx, sy;
        world_to_client(fnd_points[i].x, 0.0, fnd_points[i].z, &sx, &sy);
        if (near_pixel(sx, sy, x, y)) {
            *px = fnd_points[i].x;
            *pz = fnd_points[i].z;
            return true;
        }
    }
    project_point_on_member(x, y, 1, px, pz, 0.0);
    return *px != -9999.0;
}

// Number (from 1) of the point at the place, added when none lies there; -1 when the table is full.
int32_t point_at(double x, double z)
{
    int32_t added = 0;
    const int32_t number = find_or_add_joint(x, 0.0, z, &added, 0);
    if (added && number > 0)
        view_flags_row_added(view_flags_points, number - 1);
    return number;
}

// The model as it was before a tool's edit: put back when the edit added nothing.
struct edit_guard {
    int32_t points = fnd_point_count;
    int32_t saved = save_undo_state();
    void undo_points() const { fnd_point_count = fnd_node_count = points; }
    void give_back() const
    {
        undo_points();
        if (saved)
            give_back_undo_state();
    }
};

// What has been clicked so far, drawn over the picture on screen until its next repaint: a mark at
// the newest place and the edge to it from the one before (none for the first).
void show_clicked(HWND client, double x, double z, const double* from_x, const double* from_z)
{
    HDC dc = GetDC(client);
    if (!dc)
        return;
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    HGDIOBJ old_pen = SelectObject(dc, pen);
    double px, py;
    world_to_client(x, 0.0, z, &px, &py);
    const int32_t ix = static_cast<int32_t>(std::lround(px)), iy = static_cast<int32_t>(std::lround(py));
    MoveToEx(dc, ix - 3, iy, nullptr);
    LineTo(dc, ix + 4, iy);
    MoveToEx(dc, ix, iy - 3, nullptr);
    LineTo(dc, ix, iy + 4);
    if (from_x && from_z) {
        double fx, fy;
        world_to_client(*from_x, 0.0, *from_z, &fx, &fy);
        MoveToEx(dc, static_cast<int32_t>(std::lround(fx)), static_cast<int32_t>(std::lround(fy)), nullptr);
        LineTo(dc, ix, iy);
    }
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    ReleaseDC(client, dc);
}

void beam_click(HWND client, view_record& v, double x, double z)
{
    if (!v.draw_from_set || (v.draw_from_x == x && v.draw_from_z == z)) {
        v.draw_from_set = 1;
        v.draw_from_x = x;
        v.draw_from_z = z;
        show_clicked(client, x, z, nullptr, nullptr);
        return;
    }
    const edit_guard guard;
    const int32_t start = point_at(v.draw_from_x, v.draw_from_z);
    const int32_t end = point_at(x, z);
    if (start < 1 || end < 1 || start == end || !add_fnd_beam(start, end, beam_template, 1, fnd_beam_count)) {
        guard.give_back();
    } else {
        model_saved = 0;
        redraw_view(client);
        UpdateWindow(client);  // the mark of the chain's new end goes over the new picture
    }
    v.draw_from_x = x;
    v.draw_from_z = z;
    show_clicked(client, x, z, nullptr, nullptr);
}

void polygon_click(HWND client, view_record& v, int32_t px, int32_t py, double x, double z)
{
    if (v.poly_draw_count >= 3) {
        double sx, sy;
        world_to_client(drawn_polygon_x[0], 0.0, drawn_polygon_z[0], &sx, &sy);
        if (near_pixel(sx, sy, px, py)) {
            const int32_t count = v.poly_draw_count;
            v.poly_draw_count = 0;
            if (finish_fnd_polygon(v.polygon_kind, count, drawn_polygon_x, drawn_polygon_z))
                redraw_view(client);
            return;
        }
    }
    if (v.poly_draw_count >= drawn_polygon_capacity)
        return;
    drawn_polygon_x[v.poly_draw_count] = x;
    drawn_polygon_z[v.poly_draw_count] = z;
    const int32_t last = v.poly_draw_count++;
    show_clicked(client, x, z, last > 0 ? &drawn_polygon_x[last - 1] : nullptr,
                 last > 0 ? &drawn_polygon_z[last - 1] : nullptr);
}

bool beam_hit(int32_t i, int32_t x, int32_t y)
{
    const fnd_beam& b = fnd_beams[i];
    if (b.start_point < 1 || b.start_point > fnd_point_count || b.end_point < 1 || b.end_point > fnd_point_count)
        return false;
    const fnd_point& p = fnd_points[b.start_point - 1];
    const fnd_point& q = fnd_points[b.end_point - 1];
    double ax, ay, bx, by;
    world_to_client(p.x, 0.0, p.z, &ax, &ay);
    world_to_client(q.x, 0.0, q.z, &bx, &by);
    return pick_distance(static_cast<int32_t>(std::lround(ax)), static_cast<int32_t>(std::lround(ay)),
                         static_cast<int32_t>(std::lround(bx)), static_cast<int32_t>(std::lround(by)), x, y);
}

// Whether plan (x, z) lies inside the polygon of point numbers (from 1).
bool inside_polygon(const int32_t* points, int32_t count, double x, double z)
{
    bool inside = false;
    for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        if (points[i] < 1 || points[i] > fnd_point_count || points[j] < 1 || points[j] > fnd_point_count)
            return false;
        const fnd_point& a = fnd_points[points[i] - 1];
        const fnd_point& b = fnd_points[points[j] - 1];
        if ((a.z > z) != (b.z > z) && x < (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

// The clicked item of the modify mode, -1 when none.
int32_t clicked_item(const view_record& v, int32_t x, int32_t y)
{
    if (v.click_mode == click_modify_beams) {
        for (int32_t i = 0; i < fnd_beam_count; ++i)
            if (usable(v.member_selection, i) && beam_hit(i, x, y))
                return i;
        return -1;
    }
    double px, pz;
    project_point_on_member(x, y, 1, &px, &pz, 0.0);
    if (px == -9999.0)
        return -1;
    if (v.click_mode == click_modify_slabs) {
        for (int32_t i = fnd_slab_count - 1; i >= 0; --i)
            if (usable(v.slab_select, i) && inside_polygon(fnd_slabs[i].points, fnd_slabs[i].point_count, px, pz))
                return i;
    } else {
        for (int32_t i = fnd_soil_region_count - 1; i >= 0; --i)
            if (usable(v.soilregion_select, i) &&
                inside_polygon(fnd_soil_regions[i].points, fnd_soil_regions[i].point_count, px, pz))
                return i;
    }
    return -1;
}

template <class Row>
bool modify_row(Row* rows, int32_t index, void (*modify)(int32_t))
{
    const Row before = rows[index];
    const int32_t saved = save_undo_state();
    modify(index);
    if (std::memcmp(&before, &rows[index], sizeof before) == 0) {
        if (saved)
            give_back_undo_state();
        return false;
    }
    model_saved = 0;
    return true;
}

void modify_click(HWND client, view_record& v, int32_t x, int32_t y)
{
    const int32_t item = clicked_item(v, x, y);
    if (item < 0)
        return;
    bool changed = false;
    if (v.click_mode == click_modify_beams)
        changed = modify_row(fnd_beams, item, modify_beam);
    else if (v.click_mode == click_modify_slabs)
        changed = modify_row(fnd_slabs, item, [](int32_t i) { modify_slab(slab_template, i); });
    else
        changed = modify_row(fnd_soil_regions, item, [](int32_t i) { modify_soil_region(soil_region_template, i); });
    if (changed)
        redraw_view(client);
}

// Opens the tool's Modify tab, leaving the remembered tab alone, when it has items to modify;
// else says so.
void open_modify_tab(const fnd_tool_kind& tool, int32_t items, const char* none)
{
    if (items <= 0) {
        MessageBox(mdi_client_window, none, "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    open_tool_tab(tool, 1);
}

// A design strip keeps its drawn corners as coordinates: no point is made for it. Its cuts are
// laid at once and, while a solution is there, designed.
int32_t finish_design_strip(int32_t count, const double* x, const double* z)
{
    const edit_guard guard;
    if (x != drawn_polygon_x)
        std::copy(x, x + count, drawn_polygon_x);
    if (z != drawn_polygon_z)
        std::copy(z, z + count, drawn_polygon_z);
    const int32_t row = fnd_strip_count;
    add_fnd_design_strip(1, count, nullptr);
    if (fnd_strip_count == row) {
        guard.give_back();
        return 0;
    }
    model_saved = 0;
    build_design_cuts(row);
    if (!fnd_results_available)
        return 1;
    if (!strength_combination_solved()) {
        MessageBox(mdi_client_window, "No strength Combinations Solved. Design Cuts won't be Designed!", "Warning",
                   MB_OK | MB_ICONWARNING);
        return 1;
    }
    design_one_strip(row);
    return 1;
}

}  // namespace

void reset_view_draw_modes(view_record& view)
{
    view.beam_draw_on = view.slab_draw_on = view.soil_region_draw_on = view.area_draw_on = 0;
    view.polygon_draw_on = view.polygon_kind = 0;
    view.strip_draw_on = view.area_load_tool_on = 0;
    view.poly_draw_count = 0;
    view.draw_from_set = 0;
    view.click_mode = view.click_box = 0;
    if (view.edit_toolbar)
        for (int32_t id : {4301, 4302, 4303})
            SendMessage(view.edit_toolbar, TB_PRESSBUTTON, id, FALSE);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

bool fnd_tool_command(HWND model_view, int32_t id)
{
    const fnd_tool_kind* tool = nullptr;
    switch (id) {
    case 4301: case 30111: tool = &slab_tool; break;
    case 4302: case 30113: tool = &soil_region_tool; break;
    case 4303: case 30112: tool = &beam_tool; break;
    default: return false;
    }
    if (product_variant != variant_foundation)
        return false;  // the other programs' commands of these numbers are theirs
    view_record* view = view_of_window(model_view);
    if (!view)
        return true;
    if (!confirm_clear_results(0))
        return true;
    reset_view_draw_modes(*view);
    switch (id) {
    case 30111: open_modify_tab(*tool, fnd_slab_count, "No slab defined, can't modify slab properties!"); break;
    case 30112: open_modify_tab(*tool, fnd_beam_count, "No beam defined, can't modify beam properties!"); break;
    case 30113:
        open_modify_tab(*tool, fnd_soil_region_count, "No soil regions defined, can't modify soil region properties!");
        break;
    default: open_tool_tab(*tool, tool->memory->tab); break;
    }
    return true;
}

int32_t fnd_tool_click(HWND client, view_record& v, int32_t x, int32_t y)
{
    if (product_variant != variant_foundation)
        return 0;
    if (v.click_mode == click_modify_beams || v.click_mode == click_modify_slabs ||
        v.click_mode == click_modify_soil_regions)
    {
        // While a modify tab's clicking choice is armed a click means "modify this", never a
        // change of selection.
        modify_click(client, v, x, y);
        return 1;
    }
    const bool polygon = v.polygon_draw_on && fnd_polygon_kind(v.polygon_kind);
    if (!v.beam_draw_on && !polygon)
        return 0;
    double px, pz;
    if (!plan_place(x, y, &px, &pz))
        return 1;
    if (polygon)
        polygon_click(client, v, x, y, px, pz);
    else
        beam_click(client, v, px, pz);
    return 1;
}

int32_t fnd_tool_end_gesture(view_record& view)
{
    const int32_t pending = view.draw_from_set || view.poly_draw_count > 0;
    view.draw_from_set = 0;
    view.poly_draw_count = 0;
    return pending;
}

int32_t finish_fnd_polygon(int32_t kind, int32_t vertex_count, const double* x, const double* z)
{
    if (!fnd_polygon_kind(kind) || vertex_count < 3)
        return 0;
    const int32_t count = vertex_count > fnd_polygon_size ? fnd_polygon_size : vertex_count;
    if (kind == polygon_kind_design_strip)
        return finish_design_strip(count, x, z);
    if (kind == polygon_kind_area_load && polygon_self_intersects(x, z, count)) {
        MessageBox(mdi_client_window, "Invalid Polygon! Lines can't cross.", "Error", MB_OK | MB_ICONERROR);
        return 0;
    }
    const edit_guard guard;
    std::vector<int32_t> points(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        points[i] = point_at(x[i], z[i]);
        if (points[i] < 1) {
            guard.give_back();
            return 0;
        }
    }
    // The adders' answers overlap with their counts; the counts tell whether a row came.
    int32_t* rows = kind == polygon_kind_slab          ? &fnd_slab_count
                    : kind == polygon_kind_soil_region ? &fnd_soil_region_count
                                                       : &fnd_area_load_count;
    const int32_t before = *rows;
    if (kind == polygon_kind_slab)
        add_fnd_slab(1, count, points.data());
    else if (kind == polygon_kind_soil_region)
        add_soil_region(1, count, points.data());
    else
        add_fnd_area_load(1, count, points.data());
    if (*rows == before) {
        guard.give_back();
        return 0;
    }
    model_saved = 0;
    return 1;
}
