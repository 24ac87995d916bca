#include "view/deflected_members.h"

#include <vector>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/section_lookup.h"
#include "view/deflected_points.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;
constexpr int32_t tapered_wide_flange = 91;
constexpr int32_t i_end_translation = 0x7;
constexpr int32_t j_end_translation = 0x1C0;

void draw_polyline(HDC dc, const std::vector<screen_point>& points)
{
    for (size_t k = 1; k < points.size(); ++k) {
        const screen_point &a = points[k - 1], &b = points[k];
        int32_t e[4], hidden = 0;
        clip_view_segment(a.x, a.y, b.x, b.y, &e[0], &e[1], &e[2], &e[3], &hidden);
        if (!hidden)
            draw_view_line(dc, e[0], e[1], e[2], e[3], clr_deflected, 1);
    }
}

// The block of section rows of a member: for the n-th block, n at the member its first row names.
// Blocks in member order are taken as they stand; the index is built only when one is not.
class section_blocks {
public:
    section_blocks(const std::vector<force_result>& rows, int32_t sections) : rows_(rows), sections_(sections) {}
    int32_t of(int32_t m) const
    {
        const size_t first = static_cast<size_t>(m) * static_cast<size_t>(sections_);
        if (sections_ < 1)
            return -1;
        if (first + static_cast<size_t>(sections_) <= rows_.size() && rows_[first].header.item == m)
            return m;
        if (order_.empty()) {
            order_.assign(static_cast<size_t>(member_count > 0 ? member_count : 0) + 100, -1);
            for (size_t n = 0; (n + 1) * static_cast<size_t>(sections_) <= rows_.size(); ++n) {
                const int32_t item = rows_[n * static_cast<size_t>(sections_)].header.item;
                if (item >= 0 && static_cast<size_t>(item) < order_.size())
                    order_[static_cast<size_t>(item)] = static_cast<int32_t>(n);
            }
        }
        return static_cast<size_t>(m) < order_.size() ? order_[static_cast<size_t>(m)] : -1;
    }

private:
    const std::vector<force_result>& rows_;
    int32_t sections_;
    mutable std::vector<int32_t> order_;
};

void draw_combination_member(HDC dc, int32_t m, const deflection_source& source, const std::vector<force_result>& rows,
                             const section_blocks& blocks, int32_t sections)
{
    const member_record& r = bm_data[m];
    double length = 0.0, i_offset = 0.0, j_offset = 0.0, ex[3] = {}, ey[3] = {}, ez[3] = {};
    member_length(m, &length);
    member_end_offsets(m, &i_offset, &j_offset);
    element_local_axes(m, 1, ex, ey, ez);
    const double step = sections > 1 ? (length - i_offset - j_offset) / (sections - 1) : 0.0;
    double base[3], p[3];
    if (!deflection_source::base_point(r.i_joint, base) || !source.deflected(r.i_joint, p))
        return;
    std::vector<screen_point> points;
    points.reserve(static_cast<size_t>(sections) + 2);
    points.push_back(project_to_screen(p));
    const int32_t block = blocks.of(m);
    for (int32_t s = 0; s < sections && block >= 0; ++s) {
        const force_result& row = rows[static_cast<size_t>(block) * sections + s];
        const double along = i_offset + s * step;
        for (int32_t a = 0; a < 3; ++a) {
            const double d = row.values[0] * ex[a] + row.values[1] * ey[a] + row.values[2] * ez[a];
            p[a] = base[a] + ex[a] * along + d * source.factor();
        }
        points.push_back(project_to_screen(p));
    }
    if (!source.deflected(r.j_joint, p))
        return;
    points.push_back(project_to_screen(p));
    // An end released in translation does not follow its joint.
    if (points.size() > 2 && (r.end_releases & i_end_translation))
        points.front() = points[1];
    if (points.size() > 2 && (r.end_releases & j_end_translation))
        points.back() = points[points.size() - 2];
    draw_polyline(dc, points);
}

void draw_mode_member(HDC dc, int32_t m, const deflection_source& source)
{
    const member_record& r = bm_data[m];
    int32_t material_type = 0, material = 0, shape = 0;
    section_props section{};
    get_member_section(nullptr, m, &material_type, &material, &shape, &section);
    std::vector<int32_t> joints;
    if (r.physical || shape == tapered_wide_flange) {
        int32_t room = joint_count + 2;
        joints.resize(static_cast<size_t>(room));
        get_member_node_list(m, joints.data(), &room);
        joints.resize(static_cast<size_t>(room > 0 ? room : 0));
    }
    if (joints.size() < 2)
        joints = {r.i_joint, r.j_joint};
    std::vector<screen_point> points;
    for (int32_t joint : joints) {
        double p[3];
        if (!source.deflected(joint, p))
            return;
        points.push_back(project_to_screen(p));
    }
    draw_polyline(dc, points);
}

}  // namespace

void draw_deflected_shape(HDC dc, int32_t member)
{
    if (!current_view || product_variant == variant_floor || product_variant == variant_fnd || !bm_data)
        return;
    view_record& v = *current_view;
    if (v.display_options.member_draw == 0 || v.display_options.deflected_kind == 0 || !deflected_results_due(v))
        return;
    const deflection_source source;
    if (!source.ready() || member >= member_count)
        return;
    const frame_combination_tables* tables = source.mode_shape() ? nullptr : frame_results_of(v.results_combination);
    if (!source.mode_shape() && !tables)
        return;
    const int32_t sections = member_result_stations;
    static const std::vector<force_result> no_rows;
    const section_blocks blocks(tables ? tables->member_displacements : no_rows, sections);
    for (int32_t m = member < 0 ? 0 : member; m < member_count && (member < 0 || m == member); ++m) {
        const member_record& r = bm_data[m];
        if ((v.member_selection && !(v.member_selection[m] & 1)) || !(r.member_flags & 2))
            continue;
        if (source.mode_shape())
            draw_mode_member(dc, m, source);
        else
            draw_combination_member(dc, m, source, tables->member_displacements, blocks, sections);
    }
}
