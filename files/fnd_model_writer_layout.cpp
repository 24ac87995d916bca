// The layout of the model file: points, beams, pedestals, loads, supports and, in the additional
// data, slabs, soil regions, area loads, design strips and design cuts.
#include <vector>

#include "files/fnd_model_writer_sections.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"

static int32_t clamp_rows(int32_t count, int32_t capacity)
{
    if (count <= 0)
        return 0;
    return count < capacity ? count : capacity;
}

static int32_t as_int(uint32_t flags)
{
    return static_cast<int32_t>(flags);
}

void put_corner_list(std::string& text, const int32_t* corners, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        text += " |";
        put_ints(text, &corners[i], 1);
    }
}

static int32_t polygon_corners(int32_t count)
{
    return clamp_rows(count, fnd_polygon_size);
}

static void put_points(std::string& text)
{
    const int32_t n = clamp_rows(fnd_point_count, fnd_point_capacity);
    put_counted_tag(text, "[.FND_POINT_LOCATIONS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_point& p = fnd_points[i];
        const double plan[2] = {p.x, p.z};
        const int32_t kinds[2] = {p.point_kind, as_int(p.selection_mask)};
        put_quoted(text, p.label, label_size - 1);
        put_reals(text, plan, 2);
        put_ints(text, &p.point_attr, 1);
        put_reals(text, &p.angle, 1);
        put_ints(text, kinds, 2);
        text += ";\n";
    }
    text += "[.END_FND_POINT_LOCATIONS] \n";
}

static void put_beams(std::string& text)
{
    const int32_t n = clamp_rows(fnd_beam_count, fnd_beam_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[.FND_BEAMS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_beam& b = fnd_beams[i];
        const int32_t values[6] = {b.member_flags, b.start_point, b.end_point, b.material_type, b.material, b.design_rule};
        const int32_t state = as_int(b.selection_mask);
        put_quoted(text, b.label, 0);
        text += ' ';
        put_quoted(text, b.shape, 0);
        put_ints(text, values, 6);
        text += ' ';
        put_quoted(text, b.flexural_layout, 0);
        text += ' ';
        put_quoted(text, b.shear_layout, 0);
        put_ints(text, &state, 1);
        text += ";\n";
    }
    text += "[.END_FND_BEAMS]\n";
}

static void put_pedestals(std::string& text)
{
    const int32_t n = clamp_rows(fnd_pedestal_count, fnd_pedestal_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[.FND_PEDESTALS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_pedestal& p = fnd_pedestals[i];
        const int32_t values[4] = {p.material_type, p.material, p.ped_attr_a, p.ped_attr_b};
        const double placing[2] = {p.angle, p.height};
        put_int(text, p.point);
        text += ' ';
        put_quoted(text, p.shape, 0);
        put_ints(text, values, 4);
        put_reals(text, placing, 2);
        put_ints(text, &p.design_rule, 1);
        text += " ;\n";
    }
    text += "[.END_FND_PEDESTALS]\n";
}

// Loads generated from a companion program's reactions (flag 1 or more) stay out of the file.
static void put_point_loads(std::string& text)
{
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < clamp_rows(fnd_point_load_count, fnd_point_load_capacity); ++i)
        if (fnd_point_loads[i].load_flag < 1)
            rows.push_back(i);
    if (rows.empty())
        return;
    put_counted_tag(text, "[.FND_POINT_LOADS]", static_cast<int32_t>(rows.size()));
    for (int32_t i : rows) {
        const fnd_point_load& l = fnd_point_loads[i];
        const int32_t where[3] = {l.category, l.point, l.direction};
        put_int(text, where[0]);
        put_ints(text, where + 1, 2);
        put_reals(text, &l.magnitude, 1);
        put_ints(text, &l.load_flag, 1);
        text += " ;\n";
    }
    text += "[.END_FND_POINT_LOADS]\n";
}

static void put_line_loads(std::string& text)
{
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < clamp_rows(fnd_line_load_count, fnd_line_load_capacity); ++i)
        if (fnd_line_loads[i].load_flag < 1)
            rows.push_back(i);
    if (rows.empty())
        return;
    put_counted_tag(text, "[.FND_LINE_LOADS]", static_cast<int32_t>(rows.size()));
    for (int32_t i : rows) {
        const fnd_line_load& l = fnd_line_loads[i];
        const int32_t where[4] = {l.category, l.start_point, l.end_point, l.direction};
        const double magnitudes[2] = {l.start_magnitude, l.end_magnitude};
        put_int(text, where[0]);
        put_ints(text, where + 1, 3);
        put_reals(text, magnitudes, 2);
        put_ints(text, &l.load_flag, 1);
        text += " ;\n";
    }
    text += "[.END_FND_LINE_LOADS]\n";
}

static void put_point_supports(std::string& text)
{
    const int32_t n = clamp_rows(fnd_point_support_count, fnd_point_support_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[.FND_POINT_SUPPORTS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_point_support& s = fnd_point_supports[i];
        put_int(text, s.point);
        put_ints(text, &s.support_type, 1);
        put_reals(text, &s.support_value, 1);
        put_ints(text, &s.definition, 1);
        put_reals(text, &s.angle, 1);
        text += " ;\n";
    }
    text += "[.END_FND_POINT_SUPPORTS]\n";
}

static void put_slabs(std::string& text)
{
    const int32_t n = clamp_rows(fnd_slab_count, fnd_slab_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[..FND_SLABS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_slab& s = fnd_slabs[i];
        const int32_t corners = polygon_corners(s.point_count);
        const int32_t values[3] = {s.material, corners, as_int(s.selection_mask)};
        put_quoted(text, s.label, label_size - 1);
        put_reals(text, &s.thickness, 1);
        put_ints(text, values, 3);
        put_corner_list(text, s.points, corners);
        text += ";\n";
    }
    text += "[..END_FND_SLABS]\n\n";
}

static void put_soil_regions(std::string& text)
{
    const int32_t n = clamp_rows(fnd_soil_region_count, fnd_soil_region_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[..SOIL_SPRINGS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_soil_region& r = fnd_soil_regions[i];
        const int32_t corners = polygon_corners(r.point_count);
        const double values[2] = {r.subgrade_modulus, r.allowable_bearing};
        const int32_t ints[3] = {corners, r.is_gross, as_int(r.selection_mask)};
        put_quoted(text, r.label, label_size - 1);
        put_reals(text, values, 2);
        put_ints(text, ints, 3);
        put_corner_list(text, r.points, corners);
        text += ";\n";
    }
    text += "[..END_SOIL_SPRINGS]\n\n";
}

static void put_area_loads(std::string& text)
{
    const int32_t n = clamp_rows(fnd_area_load_count, fnd_area_load_capacity);
    if (!n)
        return;
    put_counted_tag(text, "[..FND_AREA_LOADS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_area_load& a = fnd_area_loads[i];
        const int32_t corners = polygon_corners(a.point_count);
        put_quoted(text, a.label, label_size - 1);
        put_ints(text, &a.category, 1);
        put_reals(text, &a.magnitude, 1);
        put_ints(text, &corners, 1);
        put_corner_list(text, a.points, corners);
        text += ";\n";
    }
    text += "[..END_FND_AREA_LOADS]\n\n";
}

// A strip keeps its own corner coordinates; its corner list is the corners' own numbers.
static void put_strips(std::string& text, int32_t n)
{
    put_counted_tag(text, "[..FND_STRIPS]", n);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_strip& s = fnd_strips[i];
        const int32_t corners = polygon_corners(s.point_count);
        const int32_t values[5] = {s.cut_count, as_int(s.selection_mask), s.strip_attr, corners, s.design_rule};
        put_quoted(text, s.label, label_size - 1);
        put_reals(text, &s.rebar_angle, 1);
        put_ints(text, values, 5);
        for (int32_t k = 0; k < corners; ++k) {
            text += " |";
            put_ints(text, &k, 1);
        }
        text += ";\n";
    }
    text += "[..END_FND_STRIPS]\n\n";

    int32_t corner_total = 0;
    for (int32_t i = 0; i < n; ++i)
        corner_total += polygon_corners(fnd_strips[i].point_count);
    put_counted_tag(text, "[..FND_STRIP_COORDINATES]", corner_total);
    for (int32_t i = 0; i < n; ++i) {
        const fnd_strip& s = fnd_strips[i];
        for (int32_t k = 0; k < polygon_corners(s.point_count); ++k) {
            const double plan[2] = {s.vertex_x[k], s.vertex_z[k]};
            put_int(text, k);
            put_reals(text, plan, 2);
            text += ";\n";
        }
    }
    text += "[..END_FND_STRIP_COORDINATES]\n\n";
}

// Six reals of the cut's geometry, its integer and its design rule.
static void put_cut_fields(std::string& text, const design_cut& cut)
{
    const double geometry[6] = {cut.end_1[0], cut.end_1[1], cut.end_1[2], cut.end_2[0], cut.end_2[1], cut.end_2[2]};
    const int32_t ints[2] = {cut.combination, cut.design_rule};
    put_reals(text, geometry, 6);
    put_ints(text, ints, 2);
    text += ";\n";
}

static void put_strip_cuts(std::string& text, int32_t n)
{
    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i)
        total += static_cast<int32_t>(fnd_strip_cuts[i].size());
    put_counted_tag(text, "[..FND_STRIP_CUTS]", total);
    for (int32_t i = 0; i < n; ++i)
        for (const design_cut& cut : fnd_strip_cuts[i]) {
            put_quoted(text, fnd_strips[i].label, label_size - 1);
            text += ' ';
            put_quoted(text, cut.label, label_size - 1);
            put_cut_fields(text, cut);
        }
    text += "[..END_FND_STRIP_CUTS]\n\n";
}

// Free cuts are kept oldest first.
static void put_manual_cuts(std::string& text)
{
    if (free_design_cuts.empty())
        return;
    put_counted_tag(text, "[..FND_MANUAL_CUTS]", static_cast<int32_t>(free_design_cuts.size()));
    for (const design_cut& cut : free_design_cuts) {
        put_quoted(text, cut.label, label_size - 1);
        put_cut_fields(text, cut);
    }
    text += "[..END_FND_MANUAL_CUTS]\n\n";
}

static void put_additional_data(std::string& text)
{
    const int32_t strips = clamp_rows(fnd_strip_count, fnd_strip_capacity);
    text += "[.FND_LAYOUT_ADDITIONAL_DATA]\n\n";
    put_slabs(text);
    put_soil_regions(text);
    put_area_loads(text);
    put_strips(text, strips);
    put_strip_cuts(text, strips);
    put_manual_cuts(text);
    text += "[.END_FND_LAYOUT_ADDITIONAL_DATA]\n";
}

void put_layouts(std::string& text)
{
    text += "[FND_LAYOUTS] <1>\n\n";
    text += "[FND_LAYOUT : 1] \n\n";
    put_points(text);
    put_beams(text);
    put_pedestals(text);
    put_point_loads(text);
    put_line_loads(text);
    put_point_supports(text);
    put_additional_data(text);
    text += "[END_FND_LAYOUT : 1] \n";
    text += "[END_FND_LAYOUTS]\n\n\n";
}
