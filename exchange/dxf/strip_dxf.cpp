// The horizontal or vertical design strips on the plan with their reinforcement schedule.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/progress.h"
#include "design/bar_size_table.h"
#include "exchange/dxf/dxf_tables.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_drawing.h"
#include "exchange/dxf_exports.h"
#include "model/fnd_tables.h"
#include "results/strip_design_cuts.h"
#include "units/unit_labels.h"

namespace {

std::string face_cell(const strip_face_result& face)
{
    if (!(face.spacing > 0))
        return "-";
    const std::string bar =
        face.bar_size >= 0 && face.bar_size < rebar_data_count ? trimmed(rebar_data[face.bar_size].name) : "";
    return bar + " @ " + format_spread_number(face.spacing) + " " + dimension_unit_label + " max";
}

// The strip's vertices in drawing units.
int32_t strip_vertices(const plan_drawing& d, const fnd_strip& strip, plan_point* v)
{
    const int32_t n = std::clamp(strip.point_count, 0, fnd_polygon_size);
    for (int32_t k = 0; k < n; ++k)
        v[k] = {strip.vertex_x[k] * d.F, strip.vertex_z[k] * d.F};
    return n;
}

void write_strip(const plan_drawing& d, int32_t row, const char* layer)
{
    const fnd_strip& strip = fnd_strips[row];
    plan_point v[fnd_polygon_size];
    const int32_t n = strip_vertices(d, strip, v);
    if (n == 0)
        return;
    plan_point M{};
    double lowest = v[0].y;
    for (int32_t k = 0; k < n; ++k) {
        M.x += v[k].x / n;
        M.y += v[k].y / n;
        lowest = std::min(lowest, v[k].y);
    }
    int32_t G = 0;
    for (int32_t k = 0; k < n; ++k)
        if (std::fabs(v[k].y - lowest) <= 1e-8)
            G = k;
    write_closed_polyline(d.file, layer, n, v, 2);
    const double a = strip.rebar_angle * M_PI / 180.0, half = 30 * d.U * d.S;
    write_dxf_line(d.file, layer, M.x - half * std::cos(a), M.y - half * std::sin(a), 0, M.x + half * std::cos(a),
                   M.y + half * std::sin(a), 0);
    const plan_point& before = v[(G + n - 1) % n];
    const plan_point& after = v[(G + 1) % n];
    plan_point D{(before.x + after.x) / 2 - v[G].x, (before.y + after.y) / 2 - v[G].y};
    const double length = std::hypot(D.x, D.y);
    if (length > 0)
        D = {D.x / length, D.y / length};
    const double reach = 3 * 0.8 * d.th;
    char number[16];
    std::snprintf(number, sizeof number, "%d", row + 1);
    write_centred_text(d.file, layer, {v[G].x + reach * D.x, v[G].y + reach * D.y}, number, 0.8 * d.th);
}

}  // namespace

bool strip_is_horizontal(double angle_degrees)
{
    return std::fabs(std::cos(angle_degrees * M_PI / 180.0)) > 0.7071067812;
}

int32_t export_design_strips_dxf(const char* path, int32_t vertical)
{
    dxf_output output(path);
    if (!output.file())
        return report_open_failure(path) ? 1 : 0;
    plan_drawing d(output.file());
    progress().set_text(progress_line::stage, vertical ? "Exporting Plan Vertical Design Strips DXF file..."
                                                       : "Exporting Plan Horizontal Design Strips DXF file...");
    progress().set_text(progress_line::step, " Setting Units / Initializing data in DXF File...");
    progress().begin_stage(10);
    progress().set_text(progress_line::step, " Building BLOCKS in DXF File...");
    progress().step();
    write_dxf_section_start(d.file, "BLOCKS");
    const bool hex = dxf_export_settings.bubble_type == 1;
    const char* block = hex ? "HEX_BUBBLE" : "CIRC_BUBBLE";
    double hw = 10, hh = 10;
    if (d.on(dxf_layer_grid)) {
        double height = 1, width = 1;
        if (!write_dxf_block_from_file(d.file, d.layer(dxf_layer_grid), block, hex ? "GRID_HEX.DXF" : "GRID_CIRC.DXF",
                                       d.U, &height, &width))
            return 0;
        hw = width / 2 * d.S;
        hh = height / 2 * d.S;
    }
    write_dxf_section_end(d.file);
    write_dxf_section_start(d.file, "ENTITIES");
    write_plan_grid(d, block, hw, hh);

    progress().set_text(progress_line::step, "Writing Slab Data...");
    progress().begin_stage(fnd_slab_count + 1);
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        const int32_t n = std::clamp(slab.point_count, 0, fnd_polygon_size);
        plan_point v[fnd_polygon_size];
        for (int32_t k = 0; k < n; ++k) {
            v[k] = d.point(slab.points[k]);
            d.lower_to(v[k].x, v[k].y);
        }
        if (n > 0 && d.on(dxf_layer_slab))
            write_closed_polyline(d.file, d.layer(dxf_layer_slab), n, v, 2);
    }

    const dxf_layer strip_layer = vertical ? dxf_layer_strip_v : dxf_layer_strip_h;
    const auto chosen = [&](int32_t row) { return strip_is_horizontal(fnd_strips[row].rebar_angle) != (vertical != 0); };
    progress().set_text(progress_line::step, "Writing design strips...");
    progress().begin_stage(fnd_strip_count / 3 + 1);
    int32_t shown = 0;
    for (int32_t row = 0; row < fnd_strip_count && d.on(strip_layer); ++row) {
        if (!chosen(row))
            continue;
        if (shown++ % 3 == 0)
            progress().step();
        write_strip(d, row, d.layer(strip_layer));
    }

    if (fnd_strip_count > 0 && d.on(strip_layer)) {
        progress().set_text(progress_line::step, "Writing schdules...");
        progress().begin_stage(fnd_strip_count / 3 + 1);
        const char* layer = d.layer(strip_layer);
        const double h = 0.6 * d.th, R = 0.9 * d.th, x = d.schedule_left();
        double y = d.schedule_lowest() - 2 * d.overhang - R;
        dxf_cell_list row(0.6 * d.th);
        const auto draw = [&] {
            write_dxf_cell_row(d.file, layer, row.count(), h, R, x, y, row.cells());
            row.clear();
            y -= R;
        };
        row.add(vertical ? " Plan Vertical Design Strip Schedule " : " Plan Horizontal Design Strip Schedule ", 45);
        draw();
        row.add(" ", 5).add("Flex Reinforcing", 40);
        draw();
        row.add("Mark", 5).add("Top", 20).add("Bottom", 20);
        draw();
        int32_t listed = 0;
        for (int32_t k = 0; k < fnd_strip_count; ++k) {
            if (!chosen(k))
                continue;
            if (listed++ % 3 == 0)
                progress().step();
            char number[16];
            std::snprintf(number, sizeof number, "%d", k + 1);
            const strip_design_result& r = fnd_strip_designs[k];
            row.add(number, 5).add(face_cell(r.top).c_str(), 20).add(face_cell(r.bottom).c_str(), 20);
            draw();
        }
    }
    write_dxf_section_end(d.file);
    write_dxf_eof(d.file);
    return output.commit() ? 1 : 0;
}
