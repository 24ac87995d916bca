// Foundation layouts for the slab meshing tests: points, slabs, beams and supports written
// straight into the tables after the start-up reset, in feet.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "core/warning_log.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

class slab_meshing_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        plat_answers_reset();
        clear_warning_log(current_warning_log());
        units_selection.lengths = 0;  // feet
        refresh_unit_labels();
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        fnd_state_test::TearDown();
    }

    // A point at plan (z, x) feet; returns its number from 1.
    static int32_t point(double z, double x, int32_t kind = 0)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.z = z;
        p.x = x;
        p.point_kind = kind;
        std::snprintf(p.label, sizeof p.label, "N%-31d", fnd_point_count + 1);
        return ++fnd_point_count;
    }

    // A slab through points given as (z, x) pairs, in order; returns its row.
    static int32_t slab(const std::vector<std::pair<double, double>>& corners, double thickness = 1.0)
    {
        std::vector<int32_t> numbers;
        for (auto [z, x] : corners)
            numbers.push_back(point(z, x, 1));
        return slab_of(numbers, thickness);
    }

    static int32_t slab_of(const std::vector<int32_t>& numbers, double thickness = 1.0)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count];
        init_fnd_slab_item(&s);
        s.point_count = static_cast<int32_t>(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i)
            s.points[i] = numbers[i];
        s.thickness = thickness;
        s.material = 2;
        std::snprintf(s.label, sizeof s.label, "S%-31d", fnd_slab_count + 1);
        return fnd_slab_count++;
    }

    static void beam(int32_t start, int32_t end)
    {
        init_fnd_member(&fnd_beams[fnd_beam_count]);
        fnd_beams[fnd_beam_count].start_point = start;
        fnd_beams[fnd_beam_count].end_point = end;
        ++fnd_beam_count;
    }

    // A point support with a boundary record whose vertical code is `vertical`.
    static void support(int32_t number, int32_t vertical)
    {
        init_point_support(&fnd_point_supports[fnd_point_support_count++])->point = number;
        boundary_record& b = fnd_boundary_codes[fnd_boundary_record_count++];
        init_boundary_record(&b);
        b.joint = number;
        b.codes[1] = vertical;
    }

    static std::vector<std::string> warnings()
    {
        std::vector<std::string> texts;
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string t = log.entries[i];
            t.erase(t.find_last_not_of(' ') + 1);
            texts.push_back(t);
        }
        return texts;
    }
};
