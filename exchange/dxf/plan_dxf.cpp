// The foundation plot plan: grid, footings, pile caps and piles, slabs, grade beams, pedestals
// and, below the plan, the schedules.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/progress.h"
#include "design/design_all_footings.h"
#include "design/punching_perimeters.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_dxf_parts.h"
#include "exchange/dxf_exports.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"

namespace {

plan_point along(plan_point p, double s, plan_point u) { return {p.x + s * u.x, p.y + s * u.y}; }

// The corner that carries a mark: among the corners below the point the one furthest right (the
// first on a tie); when none lies below, the lowest corner.
plan_point label_corner(const plan_point* corners, int32_t n, plan_point p)
{
    int32_t best = -1;
    for (int32_t k = 0; k < n; ++k)
        if (corners[k].y < p.y && (best < 0 || corners[k].x > corners[best].x))
            best = k;
    if (best >= 0)
        return corners[best];
    best = 0;
    for (int32_t k = 1; k < n; ++k)
        if (corners[k].y < corners[best].y)
            best = k;
    return corners[best];
}

// The four corners C - h1 u - h2 v, C - h1 u + h2 v, C + h1 u + h2 v, C + h1 u - h2 v.
void rectangle(plan_point c, double h1, plan_point u, double h2, plan_point v, plan_point* corners)
{
    const double su[] = {-1, -1, 1, 1}, sv[] = {-1, 1, 1, -1};
    for (int k = 0; k < 4; ++k)
        corners[k] = {c.x + su[k] * h1 * u.x + sv[k] * h2 * v.x, c.y + su[k] * h1 * u.y + sv[k] * h2 * v.y};
}

struct block_plan {
    bool circ = false, hex = false, diamond = false;
    dxf_layer circ_layer = dxf_layer_grid, hex_layer = dxf_layer_grid, diamond_layer = dxf_layer_pile_callout;
};

// Which bubble blocks are built, and on which layer. The hexagon is also built whenever the
// pedestal marks will insert it, so that no INSERT names a block that is not there.
block_plan plan_blocks(const plan_drawing& d)
{
    block_plan b;
    const bool hex_grid = dxf_export_settings.bubble_type == 1;
    if (d.on(dxf_layer_grid) && !hex_grid)
        b.circ = true;
    else if (d.on(dxf_layer_beam_text))
        b.circ = true, b.circ_layer = dxf_layer_beam_text;
    if (d.on(dxf_layer_grid) && hex_grid)
        b.hex = true;
    else if (d.on(dxf_layer_footing_label))
        b.hex = true, b.hex_layer = dxf_layer_footing_label;
    else if (fnd_pedestal_count > 0 && d.on(dxf_layer_pedestal) && d.on(dxf_layer_pedestal_callout))
        b.hex = true, b.hex_layer = dxf_layer_pedestal_callout;
    if (d.on(dxf_layer_pile_callout))
        b.diamond = true;
    else if (d.on(dxf_layer_pilecap_callout))
        b.diamond = true, b.diamond_layer = dxf_layer_pilecap_callout;
    return b;
}

bool build_block(plan_drawing& d, dxf_layer layer, const char* name, const char* source, double& hw, double& hh)
{
    double height = 1, width = 1;
    if (!write_dxf_block_from_file(d.file, d.layer(layer), name, source, d.U, &height, &width))
        return false;
    hw = width / 2 * d.S;
    hh = height / 2 * d.S;
    return true;
}

bool write_blocks(plan_drawing& d)
{
    progress().set_text(progress_line::step, " Building BLOCKS in DXF File...");
    progress().step();
    write_dxf_section_start(d.file, "BLOCKS");
    const block_plan b = plan_blocks(d);
    if (b.circ && !build_block(d, b.circ_layer, "CIRC_BUBBLE", "GRID_CIRC.DXF", d.circ_hw, d.circ_hh))
        return false;
    if (b.hex && !build_block(d, b.hex_layer, "HEX_BUBBLE", "GRID_HEX.DXF", d.hex_hw, d.hex_hh))
        return false;
    if (b.diamond && !build_block(d, b.diamond_layer, "DIAMOND_BUBBLE", "GRID_DIAMOND.DXF", d.diamond_hw, d.diamond_hh))
        return false;
    write_dxf_section_end(d.file);
    write_dxf_section_start(d.file, "ENTITIES");
    return true;
}

void write_mark(const plan_drawing& d, dxf_layer layer, plan_point k, const char* text)
{
    const plan_point at{k.x + d.hex_hw, k.y - d.hex_hh};
    write_dxf_insert(d.file, d.layer(layer), "HEX_BUBBLE", at.x, at.y, 0.9 * d.S, 0.9 * d.S);
    write_centred_text(d.file, d.layer(layer), at, text, 0.8 * d.th);
}

void write_footings(plan_drawing& d, footing_mark_state& marks)
{
    const auto results = drawn_footing_results();
    progress().set_text(progress_line::step, "Writing Footing Data...");
    progress().begin_stage(fnd_footing_solution_count / 10 + 1);
    int32_t drawn = 0;
    for (size_t row = 0; row < results.size(); ++row) {
        const footing_solution* r = results[row];
        if (!r)
            continue;
        if (drawn++ % 10 == 0)
            progress().step();
        const fnd_point_support& support = fnd_point_supports[row];
        const footing_def& D = fnd_footing_defs[support.definition];
        const plan_point P = d.point(support.point);
        const double t = clean_angle_radians(support.angle);
        const plan_point a{std::sin(t), std::cos(t)}, b{-std::cos(t), std::sin(t)};
        const double sec = d.DF * d.U * d.S;
        const plan_point C = along(along(P, -D.ecc_x * sec, a), -D.ecc_z * sec, b);
        plan_point corners[4];
        rectangle(C, r->width / 2 * d.F, a, r->length / 2 * d.F, b, corners);
        if (d.on(dxf_layer_footing))
            write_closed_polyline(d.file, d.layer(dxf_layer_footing), 4, corners, 2);
        if (d.on(dxf_layer_footing_label)) {
            const char* layer = d.layer(dxf_layer_footing_label);
            write_axis_symbol(d, layer, P, a, "x", b, "z", d.arrow);
            int32_t& count = marks.count[support.definition];
            int32_t mark = 0;
            if (D.option_d) {  // one mark for all footings of the definition
                if (count == 0)
                    marks.mark[support.definition] = ++marks.last_mark;
                mark = marks.mark[support.definition];
            } else {
                mark = ++marks.last_mark;
            }
            ++count;
            char text[32];
            std::snprintf(text, sizeof text, "F%d", mark);
            write_mark(d, dxf_layer_footing_label, label_corner(corners, 4, P), text);
        }
        for (const plan_point& c : corners) {
            d.lowest_y = std::min(d.lowest_y, c.y - d.hex_hh);
            d.leftmost_x = std::min(d.leftmost_x, c.x);
        }
        rectangle(P, D.ped_x / 2 * sec, a, D.ped_z / 2 * sec, b, corners);
        if (d.on(dxf_layer_footing))
            write_closed_polyline(d.file, d.layer(dxf_layer_footing), 4, corners, 2);
    }
}

// Feet and inches of a thickness in inches; empty below one inch.
std::string slab_callout(double inches)
{
    const double f = std::floor(inches / 12);
    const double i = std::floor(inches - 12 * f);
    char text[80] = "";
    if (f < 1 && i > 0)
        std::snprintf(text, sizeof text, "%d\" thick concrete slab", static_cast<int>(i));
    else if (i > 0)
        std::snprintf(text, sizeof text, "%d'%d\" thick concrete slab", static_cast<int>(f), static_cast<int>(i));
    else if (f > 0)
        std::snprintf(text, sizeof text, "%d' thick concrete slab", static_cast<int>(f));
    return text;
}

void write_slabs(plan_drawing& d)
{
    progress().set_text(progress_line::step, "Writing Slab Data...");
    progress().begin_stage(fnd_slab_count + 1);
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        progress().step();
        const fnd_slab& slab = fnd_slabs[s];
        const int32_t n = std::clamp(slab.point_count, 0, fnd_polygon_size);
        if (n == 0)
            continue;
        plan_point v[fnd_polygon_size];
        plan_point M{};
        for (int32_t k = 0; k < n; ++k) {
            v[k] = d.point(slab.points[k]);
            d.lower_to(v[k].x, v[k].y);
            M.x += v[k].x / n;
            M.y += v[k].y / n;
        }
        if (d.on(dxf_layer_slab))
            write_closed_polyline(d.file, d.layer(dxf_layer_slab), n, v, 4);
        const std::string text = slab_callout(slab.thickness * d.DF);
        if (text.empty() || !d.on(dxf_layer_slab_callout))
            continue;
        const double w = 0.6 * d.th * static_cast<double>(text.size());
        const double h = 0.45 * d.th;
        const plan_point box[] = {{M.x - w / 2, M.y - h}, {M.x - w / 2, M.y + h}, {M.x + w / 2, M.y + h},
                                  {M.x + w / 2, M.y - h}};
        write_closed_polyline(d.file, d.layer(dxf_layer_slab_callout), 4, box, 1);
        write_centred_text(d.file, d.layer(dxf_layer_slab_callout), M, text.c_str(), 0.6 * d.th);
    }
}

void write_grade_beams(plan_drawing& d)
{
    progress().set_text(progress_line::step, "Writing Grade Beam Data...");
    progress().begin_stage(fnd_beam_count + 1);
    const double s = dxf_export_settings.standoff;
    for (int32_t k = 0; k < fnd_beam_count; ++k) {
        progress().step();
        const fnd_beam& beam = fnd_beams[k];
        plan_point I = d.point(beam.start_point), J = d.point(beam.end_point);
        plan_point dir{J.x - I.x, J.y - I.y};
        const double length = std::hypot(dir.x, dir.y);
        if (length > 0)
            dir = {dir.x / length, dir.y / length};
        if (s > 0) {
            I = along(I, s, dir);
            J = along(J, -s, dir);
        }
        if (d.on(dxf_layer_beam)) {
            write_dxf_line(d.file, d.layer(dxf_layer_beam), I.x, I.y, 0, J.x, J.y, 0);
            d.lower_to(I.x, I.y);
            d.lower_to(J.x, J.y);
        }
        if (!d.on(dxf_layer_beam_text))
            continue;
        // The offset is th-based only: th already holds the units and the scale.
        const double o = 1.2 * 0.8 * d.th;
        const plan_point Q{(I.x + J.x) / 2, (I.y + J.y) / 2};
        const plan_point n{-dir.y, dir.x};
        const plan_point up = along(Q, o, n), down = along(Q, -o, n);
        const plan_point at = up.y < down.y || (up.y == down.y && up.x < down.x) ? up : down;
        write_centred_text(d.file, d.layer(dxf_layer_beam_text), at, trimmed(beam.label).c_str(), 0.8 * d.th);
        d.lowest_y = std::min(d.lowest_y, at.y - o);
    }
}

void write_pedestals(plan_drawing& d)
{
    progress().set_text(progress_line::step, "Writing Pedestal Data...");
    progress().begin_stage(fnd_beam_count + fnd_pedestal_count + 1);
    if (!d.on(dxf_layer_pedestal))
        return;
    const char* layer = d.layer(dxf_layer_pedestal);
    int32_t mark = 0;
    for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
        progress().step();
        const fnd_pedestal& pedestal = fnd_pedestals[i];
        const plan_point P = d.point(pedestal.point);
        const double t = clean_angle_radians(pedestal.angle);
        const plan_point m{std::sin(t), std::cos(t)}, g{std::cos(t), -std::sin(t)};
        int32_t type = -1, family = -1;
        section_props props{};
        get_shape_props(pedestal.shape, &type, &family, &props, 0.0);
        plan_point outline[16];
        int32_t n = 0;
        if (type == shape_concrete_round) {
            double xs[16], zs[16];
            pedestal_corners(i, &n, zs, xs, 0);
            n = std::clamp(n, 0, 16);
            for (int32_t k = 0; k < n; ++k)
                outline[k] = {xs[k] * d.F, zs[k] * d.F};
            for (int32_t k = 0; k < n; ++k) {
                const plan_point edge[] = {outline[k], outline[(k + 1) % n]};
                write_closed_polyline(d.file, layer, 2, edge, 2);
            }
        } else {
            const double hd = props.dimensions[0] / 2 * d.U * d.S, hw = props.dimensions[1] / 2 * d.U * d.S;
            n = 4;
            outline[0] = along(along(P, -hd, m), hw, g);
            outline[1] = along(along(P, -hd, m), -hw, g);
            outline[2] = along(along(P, hd, m), -hw, g);
            outline[3] = along(along(P, hd, m), hw, g);
            write_closed_polyline(d.file, layer, 4, outline, 2);
        }
        if (n == 0 || !d.on(dxf_layer_pedestal_callout))
            continue;
        write_axis_symbol(d, d.layer(dxf_layer_pedestal_callout), P, m, "y", g, "z", d.arrow);
        char text[32];
        std::snprintf(text, sizeof text, "P%d", ++mark);
        write_mark(d, dxf_layer_pedestal_callout, label_corner(outline, n, P), text);
    }
}

}  // namespace

std::vector<const footing_solution*> drawn_footing_results()
{
    std::vector<const footing_solution*> drawn(static_cast<size_t>(std::max(fnd_point_support_count, 0)), nullptr);
    int32_t next = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& support = fnd_point_supports[row];
        if (support.definition < 0 || support.definition >= fnd_footing_def_count)
            continue;
        if (next >= fnd_footing_solution_count)
            break;
        const footing_solution* r = fnd_footing_solutions[next++];
        if (r && r->designed == 1 && r->support_index == support.point - 1)
            drawn[static_cast<size_t>(row)] = r;
    }
    return drawn;
}

int32_t export_foundation_plan_dxf(const char* path)
{
    dxf_output output(path);
    if (!output.file())
        return report_open_failure(path) ? 1 : 0;
    plan_drawing d(output.file());
    footing_mark_state marks;
    marks.mark.assign(static_cast<size_t>(std::max(fnd_footing_def_count, 0)), 0);
    marks.count.assign(marks.mark.size(), 0);
    progress().set_text(progress_line::stage, "Exporting Foundation Plotplan...");
    progress().set_text(progress_line::step, " Setting Units / Initializing data in DXF File...");
    progress().begin_stage(10);
    if (!write_blocks(d))
        return 0;
    write_plan_grid(d, dxf_export_settings.bubble_type == 1 ? "HEX_BUBBLE" : "CIRC_BUBBLE",
                    dxf_export_settings.bubble_type == 1 ? d.hex_hw : d.circ_hw,
                    dxf_export_settings.bubble_type == 1 ? d.hex_hh : d.circ_hh);
    write_footings(d, marks);
    write_dxf_pile_caps(d);
    write_dxf_piles(d);
    write_slabs(d);
    write_grade_beams(d);
    write_pedestals(d);
    double y = write_dxf_plan_schedules(d, marks);
    write_dxf_pile_cap_schedule(d, d.schedule_left(), y);
    write_dxf_pile_schedule(d, d.schedule_left(), y);
    write_dxf_section_end(d.file);
    write_dxf_eof(d.file);
    return output.commit() ? 1 : 0;
}
