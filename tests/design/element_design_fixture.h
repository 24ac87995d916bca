// Foundation elements on the slab design fixture: plan points, slabs, pedestals, piles, loads
// and solved combinations with their reactions and soil pressures. Plan (x, z) of a point is
// its (first, second) stored coordinate, global (Z, X).
#pragma once

#include <cstring>

#include "analysis/plate_element_forces.h"
#include "design/punching_records.h"
#include "files/fnd_results_file_store.h"
#include "tests/design/slab_design_fixture.h"

class element_design_test : public slab_design_test {
protected:
    void SetUp() override
    {
        slab_design_test::SetUp();
        clear_fnd_results_store();
        fnd_pedestal_results.clear();
        pile_code_checks.clear();
        pile_cap_results.clear();
    }
    void TearDown() override
    {
        clear_fnd_results_store();
        fnd_pedestal_results.clear();
        pile_code_checks.clear();
        pile_cap_results.clear();
        slab_design_test::TearDown();
    }
    // A point at plan (x, z): global Z = x, global X = z.
    static int32_t point(double x, double z, const char* label = nullptr)
    {
        init_fnd_point(&fnd_points[fnd_point_count]);
        fnd_points[fnd_point_count].z = x;
        fnd_points[fnd_point_count].x = z;
        if (label)
            std::snprintf(fnd_points[fnd_point_count].label, label_size, "%s", label);
        return ++fnd_point_count;
    }
    // A rectangular slab of material 0 over plan [x0, x1] x [z0, z1].
    static fnd_slab& slab(double x0, double z0, double x1, double z1, double thickness)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        const int32_t corners[4] = {point(x0, z0), point(x1, z0), point(x1, z1), point(x0, z1)};
        std::memcpy(s.points, corners, sizeof corners);
        s.point_count = 4;
        s.thickness = thickness;
        s.material = 0;
        return s;
    }
    // A rectangular area load over plan [x0, x1] x [z0, z1].
    static fnd_area_load& area_load(int32_t category, double magnitude, double x0, double z0, double x1, double z1)
    {
        fnd_area_load& a = fnd_area_loads[fnd_area_load_count++];
        init_fnd_area_load(&a);
        a.category = category;
        a.magnitude = magnitude;
        const int32_t corners[4] = {point(x0, z0), point(x1, z0), point(x1, z1), point(x0, z1)};
        std::memcpy(a.points, corners, sizeof corners);
        a.point_count = 4;
        return a;
    }
    static fnd_pedestal& pedestal(int32_t at, const char* shape, double height = 24.0, double angle = 0.0)
    {
        fnd_pedestal& p = fnd_pedestals[fnd_pedestal_count++];
        init_fnd_pedestal(&p);
        p.point = at;
        std::snprintf(p.shape, sizeof p.shape, "%s", shape);
        p.height = height;
        p.angle = angle;
        p.material = 0;
        p.design_rule = 0;
        return p;
    }
    static fnd_point_support& support(int32_t at, int32_t definition, double angle = 0.0)
    {
        fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
        init_point_support(&s);
        s.point = at;
        s.definition = definition;
        s.angle = angle;
        return s;
    }
    // Combination row k with entries (category, factor); service or strength; marked solved.
    static fnd_load_combination& combination(int32_t service, std::initializer_list<std::pair<int32_t, double>> entries)
    {
        fnd_load_combination& c = fnd_LC_data[fnd_LC_count++];
        init_fnd_load_combination(&c);
        c.solve = 1;
        c.service = service;
        int32_t n = 0;
        for (const auto& [category, factor] : entries) {
            c.categories[n] = category;
            c.factors[n++] = factor;
        }
        return c;
    }
    static void point_load(int32_t at, int32_t category, int32_t direction, double magnitude)
    {
        fnd_point_load& l = fnd_point_loads[fnd_point_load_count++];
        init_fnd_point_load(&l);
        l.point = at;
        l.category = category;
        l.direction = direction;
        l.magnitude = magnitude;
    }
    // Results of combination row k sized for the model; soil pressure q at every point.
    static fnd_combination_results& solved(int32_t k, double q = 0.0)
    {
        fnd_combination_results& r = fnd_results_for_combination(k);
        for (node_stress_result& n : r.node_stresses)
            n.values[fnd_ns_soil_pressure] = q;
        fnd_LC_data[k].solved = 1;
        return r;
    }
    // A reaction row at a point with (Fx, Fy, Fz, Mx, My, Mz).
    static void reaction(int32_t k, int32_t at, std::initializer_list<double> values)
    {
        reaction_result row{};
        row.item = at;
        row.state = 1;
        int32_t i = 0;
        for (double v : values)
            row.values[i++] = v;
        if (fnd_results.combinations.size() <= static_cast<size_t>(k))
            fnd_results_for_combination(k);
        fnd_results.combinations[static_cast<size_t>(k)].reactions.push_back(row);
    }
    // The four-pile cap of 12 in piles at four diameters, design rule 0 with #5 bottom bars, placed
    // at point C1 (100, 100) under one solved strength combination; returns the point.
    int32_t place_four_pile_cap()
    {
        pile_cap_def& cap = define_four_pile_cap();
        cap.pile_spacing_factor = 4;
        cap.design_rule = 0;
        rule().rebar_ints[4] = 5;
        fnd_pile_defs[0].shape = 1;
        fnd_pile_defs[0].embed = 0.0;
        const int32_t at = point(100, 100, "C1");
        support(at, fnd_footing_def_count + fnd_pile_def_count);
        combination(0, {{0, 1.0}});
        solved(0);
        return at;
    }
};
