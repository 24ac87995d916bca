// Slab layouts meshed end to end, and the checks every plate mesh of them must pass. Lengths in
// feet (the plan unit of the layouts); the mesh size is the default 12 in unless a test sets it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/error_state.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/slab_checks.h"
#include "mesh/slab_meshing.h"
#include "model/tolerance_compare.h"
#include "test_slab_meshing_fixtures.h"
#include "settings/global_params.h"

class mesh_end_to_end : public slab_meshing_test {
protected:
    static constexpr double round_off = 1e-7;  // feet

    struct plan_point {
        double z, x;
    };

    static void reset_model()
    {
        restore_fnd_startup_state();
        plat_answers_reset();
        clear_warning_log(current_warning_log());
        units_selection.lengths = 0;
        refresh_unit_labels();
    }

    // The solution's order: spacing check, point usage, then the slab meshing.
    static int32_t mesh_model()
    {
        check_slab_point_spacing();
        if (error_id != 0)
            return -2;
        mark_point_usage();
        if (error_id != 0)
            return -3;
        return mesh_slabs(0, nullptr, 0, nullptr, 0, nullptr);
    }

    static std::string first_warning()
    {
        const auto all = warnings();
        return "error_id " + std::to_string(error_id) + (all.empty() ? std::string() : ": " + all.front());
    }

    static double mesh_size_feet() { return global_params.fnd_mesh_size * units_factors[1] / units_factors[0]; }

    // ---------------------------------------------------------------------------------------
    // Layouts

    static void build_rectangle() { slab({{0, 0}, {20, 0}, {20, 12}, {0, 12}}); }

    static void build_l_shape() { slab({{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 16}, {0, 16}}); }

    // A 4 ft by 4 ft notch cut into the middle of the long side, stored clockwise.
    static void build_notched_slab()
    {
        slab({{0, 0}, {0, 12}, {8, 12}, {8, 8}, {12, 8}, {12, 12}, {20, 12}, {20, 0}});
    }

    // Four slabs framing a 4 ft square opening in a 12 ft square; neighbours share their points,
    // and the side slabs' corners split the long slabs' edges.
    static void build_slabs_around_opening()
    {
        const int32_t a = point(0, 0, 1), b = point(12, 0, 1), c = point(12, 4, 1), d = point(8, 4, 1);
        const int32_t e = point(4, 4, 1), f = point(0, 4, 1), g = point(0, 8, 1), h = point(4, 8, 1);
        const int32_t i = point(8, 8, 1), j = point(12, 8, 1), k = point(12, 12, 1), l = point(0, 12, 1);
        slab_of({a, b, c, d, e, f});  // the long slab below the opening
        slab_of({g, h, i, j, k, l});  // the long slab above it
        slab_of({f, e, h, g});        // the two side slabs
        slab_of({d, c, j, i});
    }

    // A restrained column point and a beam lying wholly inside the slab.
    static void build_rectangle_with_inner_points()
    {
        build_rectangle();
        const int32_t column = point(6, 4);
        support(column, 1);
        beam(point(12, 6), point(16, 6));
    }

    // Two restrained columns on one grid line, far enough apart to mesh between them.
    static void build_rectangle_with_two_columns()
    {
        build_rectangle();
        support(point(5, 6), 1);
        support(point(14, 6), 1);
    }

    // A restrained column 9 in inside the long edge: its slit is shorter than one plate.
    static void build_rectangle_with_column_near_edge()
    {
        build_rectangle();
        support(point(10, 0.75), 1);
    }

    // ---------------------------------------------------------------------------------------
    // Geometry of the result

    static plan_point at(int32_t number) { return {fnd_points[number - 1].z, fnd_points[number - 1].x}; }

    static double cross(plan_point o, plan_point a, plan_point b)
    {
        return (a.z - o.z) * (b.x - o.x) - (a.x - o.x) * (b.z - o.z);
    }

    static double distance(plan_point a, plan_point b) { return std::hypot(a.z - b.z, a.x - b.x); }

    static double distance_to_segment(plan_point p, plan_point a, plan_point b)
    {
        const double dz = b.z - a.z, dx = b.x - a.x;
        const double length2 = dz * dz + dx * dx;
        double t = length2 > 0 ? ((p.z - a.z) * dz + (p.x - a.x) * dx) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return distance(p, {a.z + t * dz, a.x + t * dx});
    }

    static double signed_area(const std::vector<plan_point>& ring)
    {
        double twice = 0.0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const plan_point a = ring[i], b = ring[(i + 1) % ring.size()];
            twice += a.z * b.x - b.z * a.x;
        }
        return twice / 2.0;
    }

    static std::vector<plan_point> outline(int32_t slab_row)
    {
        std::vector<plan_point> ring;
        for (int32_t i = 0; i < fnd_slabs[slab_row].point_count; ++i)
            ring.push_back(at(fnd_slabs[slab_row].points[i]));
        return ring;
    }

    static std::vector<plan_point> plate_ring(int32_t plate)
    {
        std::vector<plan_point> ring;
        for (int32_t corner : fnd_plate_data[plate].corners)
            ring.push_back(at(corner));
        return ring;
    }

    static int32_t plate_slab(int32_t plate) { return fnd_plate_data[plate].ints_after_plane_stress[1]; }

    static double total_plate_area()
    {
        double sum = 0.0;
        for (int32_t p = 0; p < fnd_plate_count; ++p)
            sum += std::fabs(signed_area(plate_ring(p)));
        return sum;
    }

    // Slabs (from 1) whose outline passes within round-off of the point.
    static int32_t outlines_through(plan_point p)
    {
        int32_t count = 0;
        for (int32_t s = 0; s < fnd_slab_count; ++s) {
            const auto ring = outline(s);
            for (size_t i = 0; i < ring.size(); ++i)
                if (distance_to_segment(p, ring[i], ring[(i + 1) % ring.size()]) < round_off) {
                    ++count;
                    break;
                }
        }
        return count;
    }

    // ---------------------------------------------------------------------------------------
    // Checks

    // The user's points keep their numbers and places; only generated points follow them.
    static void expect_user_points_kept(int32_t user_points)
    {
        for (int32_t n = user_points + 1; n <= fnd_point_count; ++n)
            EXPECT_EQ(fnd_points[n - 1].point_kind, 4) << "point " << n;
    }

    // Every corner turns the same way as every other plate's corners: convex, positive Jacobian.
    static void expect_plates_convex()
    {
        double orientation = 0.0;
        for (int32_t p = 0; p < fnd_plate_count; ++p) {
            const auto ring = plate_ring(p);
            for (size_t i = 0; i < 4; ++i) {
                const double turn = cross(ring[i], ring[(i + 1) % 4], ring[(i + 3) % 4]);
                if (orientation == 0.0)
                    orientation = turn > 0 ? 1.0 : -1.0;
                EXPECT_GT(turn * orientation, 1e-6 * mesh_size_feet() * mesh_size_feet())
                    << "plate " << p + 1 << " corner " << i;
            }
        }
    }

    // The plates of each slab cover exactly its plan area.
    static void expect_areas_match_slabs()
    {
        std::map<int32_t, double> covered;
        for (int32_t p = 0; p < fnd_plate_count; ++p)
            covered[plate_slab(p)] += std::fabs(signed_area(plate_ring(p)));
        for (int32_t s = 0; s < fnd_slab_count; ++s) {
            const double area = std::fabs(signed_area(outline(s)));
            EXPECT_NEAR(covered[s + 1], area, 1e-9 * area) << "slab " << s + 1;
        }
    }

    static void expect_no_duplicate_points()
    {
        const double merge = global_params.fnd_merge_tolerance / units_factors[0];
        for (int32_t a = 1; a <= fnd_point_count; ++a)
            for (int32_t b = a + 1; b <= fnd_point_count; ++b)
                EXPECT_GT(distance(at(a), at(b)), merge) << "points " << a << " and " << b;
    }

    // An edge of one plate only lies on the outline of exactly one slab; every other edge is
    // shared by two plates, so neighbouring slabs meet at the same points.
    static void expect_conforming_boundary()
    {
        std::map<std::pair<int32_t, int32_t>, int32_t> uses;
        for (int32_t p = 0; p < fnd_plate_count; ++p)
            for (int32_t i = 0; i < 4; ++i) {
                const int32_t a = fnd_plate_data[p].corners[i], b = fnd_plate_data[p].corners[(i + 1) % 4];
                ++uses[{std::min(a, b), std::max(a, b)}];
            }
        for (const auto& [edge, count] : uses) {
            EXPECT_LE(count, 2) << "edge " << edge.first << "-" << edge.second;
            if (count != 1)
                continue;
            const plan_point a = at(edge.first), b = at(edge.second);
            EXPECT_EQ(outlines_through(a) >= 1 && outlines_through(b) >= 1, true)
                << "edge " << edge.first << "-" << edge.second << " ends off the outline";
            EXPECT_EQ(outlines_through({(a.z + b.z) / 2, (a.x + b.x) / 2}), 1)
                << "edge " << edge.first << "-" << edge.second << " is open or off the outline";
        }
    }

    // Points that must stay nodes (slab corners and the points marked used inside) are corners.
    static void expect_inner_nodes_are_corners()
    {
        std::vector<bool> is_corner(fnd_point_count + 1, false);
        for (int32_t p = 0; p < fnd_plate_count; ++p)
            for (int32_t corner : fnd_plate_data[p].corners)
                is_corner[corner] = true;
        for (int32_t n = 1; n <= fnd_point_count; ++n)
            if (fnd_points[n - 1].point_kind == 1 || fnd_points[n - 1].point_kind == 2) {
                EXPECT_TRUE(is_corner[n]) << "point " << n << " kind " << fnd_points[n - 1].point_kind;
            }
    }

    static void expect_edges_near_mesh_size(double low, double high)
    {
        const double size = mesh_size_feet();
        for (int32_t p = 0; p < fnd_plate_count; ++p) {
            const auto ring = plate_ring(p);
            for (size_t i = 0; i < 4; ++i) {
                const double length = distance(ring[i], ring[(i + 1) % 4]);
                EXPECT_GE(length, low * size) << "plate " << p + 1 << " side " << i;
                EXPECT_LE(length, high * size) << "plate " << p + 1 << " side " << i;
            }
        }
    }
};
