#include "design/design_strip_cuts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/progress.h"
#include "core/text_fields.h"
#include "design/strip_boundary.h"
#include "model/fnd_tables.h"
#include "results/strip_design_cuts.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"

namespace {

constexpr double plan_tolerance = 0.001;  // model length unit
constexpr double shortest_cut = 6.0;      // inches
constexpr double no_cut_limit = 1e32;
constexpr double pi = 3.14159265358979323846;

struct plan_point {
    double x, z;
};

void trimmed_label(const char* label, char* out, size_t size)
{
    std::snprintf(out, size, "%s", label);
    trim_right(out);
}

// The first two distinct crossings, in ring order, of the line u = u_line with the boundary;
// false when there are fewer than two.
bool boundary_crossings(const fnd_strip& strip, double c, double s, double u_line, plan_point* p1,
                        plan_point* p2)
{
    int32_t found = 0;
    const int32_t n = strip.point_count;
    for (int32_t i = 0; i < n && found < 2; ++i) {
        const int32_t j = (i + 1) % n;
        const double x1 = strip.vertex_x[i], z1 = strip.vertex_z[i];
        const double x2 = strip.vertex_x[j], z2 = strip.vertex_z[j];
        const double u1 = c * x1 - s * z1, u2 = c * x2 - s * z2;
        // An edge along the cut line adds nothing; its end vertices come from the edges beside it.
        if (std::fabs(u2 - u1) < plan_tolerance * 1e-3)
            continue;
        if (u_line < std::min(u1, u2) - plan_tolerance || u_line > std::max(u1, u2) + plan_tolerance)
            continue;
        const double t = std::min(1.0, std::max(0.0, (u_line - u1) / (u2 - u1)));
        const plan_point q{x1 + t * (x2 - x1), z1 + t * (z2 - z1)};
        // A crossing at a vertex is found from both of its edges: keep it once.
        if (found == 1 && std::fabs(q.x - p1->x) <= plan_tolerance && std::fabs(q.z - p1->z) <= plan_tolerance)
            continue;
        *(found == 0 ? p1 : p2) = q;
        ++found;
    }
    return found == 2;
}

}  // namespace

void build_design_cuts(int32_t row)
{
    if (row < 0 || row >= fnd_strip_count)
        return;
    const fnd_strip& strip = fnd_strips[row];
    char label[label_size];
    trimmed_label(strip.label, label, sizeof label);
    if (check_strip_boundary(row, 0) != 0) {
        char text[160];
        std::snprintf(text, sizeof text, "Design Strip labeled as %s has one or more intersecting boundary.", label);
        progress().warning(text, "Design Warning");
    }
    std::vector<design_cut>& cuts = fnd_strip_cuts[row];
    cuts.clear();
    const int32_t n = strip.point_count;
    const int32_t count = strip.cut_count;
    if (n < 3 || n > fnd_polygon_size || count < 2) {
        reset_strip_design_cuts(row);
        return;
    }
    const double theta = (strip.rebar_angle + 90.0) * pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    int32_t umin_at = 0, umax_at = 0;
    double umin = c * strip.vertex_x[0] - s * strip.vertex_z[0], umax = umin;
    for (int32_t i = 1; i < n; ++i) {
        const double u = c * strip.vertex_x[i] - s * strip.vertex_z[i];
        if (u < umin)
            umin = u, umin_at = i;
        if (u > umax)
            umax = u, umax_at = i;
    }
    double spacing = std::fabs(umax - umin) / (count - 1);
    int32_t ref = umax_at;
    if (theta < 0.001 || theta > 1.5 * pi - 0.001) {
        ref = umin_at;
        spacing = -spacing;
    }
    const double u_ref = c * strip.vertex_x[ref] - s * strip.vertex_z[ref];
    const double inch = 1.0 / length_unit_factor;
    const double sign = spacing < 0.0 ? -1.0 : 1.0;

    std::vector<std::pair<plan_point, plan_point>> segments;
    for (int32_t k = 0; k < count; ++k) {
        double offset = k * spacing;
        if (k == 0)
            offset = sign * inch;
        else if (k == count - 1)
            offset = (count - 1) * spacing - sign * inch;
        plan_point p1{}, p2{};
        if (!boundary_crossings(strip, c, s, u_ref - offset, &p1, &p2))
            continue;
        const double length = std::hypot(p2.x - p1.x, p2.z - p1.z);
        if (length > 0.0) {
            const double along_z = (p2.z - p1.z) / length;
            if (along_z < 0.0 || (std::fabs(along_z) < 0.001 && (p2.x - p1.x) / length < 0.0))
                std::swap(p1, p2);
        }
        segments.push_back({p1, p2});
    }

    bool warned = false;
    for (const auto& [p1, p2] : segments) {
        const double f = length_unit_factor;
        const double length = std::hypot((p2.x - p1.x) * f, (p2.z - p1.z) * f);
        if (length <= shortest_cut || length > no_cut_limit) {
            if (!warned) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "Program does not design Design Cuts less than 0.5 ft in the design strip %s", label);
                progress().warning(text, "Design Warning");
                warned = true;
            }
            continue;
        }
        design_cut cut;
        init_design_cut(&cut);
        cut.end_1[0] = p1.x * f;
        cut.end_1[2] = p1.z * f;
        cut.end_2[0] = p2.x * f;
        cut.end_2[2] = p2.z * f;
        std::snprintf(cut.label, sizeof cut.label, "%s-%s%d", label, program_settings.fnd_designsecprefix,
                      static_cast<int>(cuts.size()) + 1);
        pad_text(cut.label, label_size - 1);
        cut.design_rule = strip.design_rule;
        cut.strip_cut = 1;
        reset_design_cut(&cut);
        cuts.push_back(cut);
    }
    reset_strip_design_cuts(row);
}
