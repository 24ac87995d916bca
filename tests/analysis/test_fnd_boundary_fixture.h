// A small foundation model written into the tables by hand: points, soil regions, slabs, beams,
// plates and supports, with every unit factor 1.
#pragma once

#include "tests/support/program/fnd_state.h"

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "units/unit_factors.h"

#include <initializer_list>

class fnd_boundary_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
    }
    void TearDown() override
    {
        reset_unit_factors();
        fnd_state_test::TearDown();
    }

    // Plan point with stored coordinates (z, x); returns its number.
    int32_t point(double z, double x)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.z = z;
        p.x = x;
        return ++fnd_point_count;
    }
    // A rectangle's four new corner points, listed counter-clockwise.
    void rectangle(int32_t* list, double z0, double x0, double z1, double x1)
    {
        list[0] = point(z0, x0);
        list[1] = point(z1, x0);
        list[2] = point(z1, x1);
        list[3] = point(z0, x1);
    }
    void soil_region(double k, double z0, double x0, double z1, double x1)
    {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
        init_soil_region(&r);
        r.subgrade_modulus = k;
        r.point_count = 4;
        rectangle(r.points, z0, x0, z1, x1);
    }
    fnd_slab& slab(double z0, double x0, double z1, double x1)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        s.point_count = 4;
        rectangle(s.points, z0, x0, z1, x1);
        return s;
    }
    void beam(int32_t a, int32_t b)
    {
        fnd_beam& row = fnd_beams[fnd_beam_count++];
        init_fnd_member(&row);
        row.start_point = a;
        row.end_point = b;
    }
    void plate(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        plate_record& row = fnd_plate_data[fnd_plate_count++];
        init_plate(&row);
        row.plate_flags = 0x03;
        row.corners[0] = a;
        row.corners[1] = b;
        row.corners[2] = c;
        row.corners[3] = d;
    }
    fnd_point_support& support(int32_t number, int32_t definition)
    {
        fnd_point_support& s = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
        s.point = number;
        s.definition = definition;
        return s;
    }
    const boundary_record* record(int32_t number) const
    {
        for (int32_t i = 0; i < fnd_boundary_record_count; ++i)
            if (fnd_boundary_codes[i].joint == number)
                return &fnd_boundary_codes[i];
        return nullptr;
    }
};
