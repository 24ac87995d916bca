// A small solved foundation for the plan-type DXF exports: points, a project grid, footings with
// their design records, a slab, grade beams, pedestals, piles and pile caps, and the shipped
// bubble templates in the data folder.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/progress.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "files/fnd_results_file.h"
#include "model/drawing_grids.h"
#include "settings/data_folder.h"
#include "settings/dxf_export_settings.h"
#include "settings/product_setup.h"
#include "tests/exchange/dxf_reading.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

class quiet_channel : public progress_channel {
public:
    void begin_stage(int32_t) override {}
    void step() override {}
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return false; }
    void error(const char* text, const char* caption) override
    {
        errors.push_back(std::string(caption ? caption : "") + ": " + text);
    }
    void pending_error() override
    {
        pending.push_back(error_id);
        error_id = 0;
    }
    std::vector<std::string> errors;
    std::vector<int32_t> pending;
};

class plan_dxf_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        std::memcpy(saved_folder_, data_folder, sizeof saved_folder_);
        ASSERT_TRUE(install_data_folder(data_folder, sizeof data_folder));
        saved_settings_ = dxf_export_settings;
        set_builtin_dxf_export_settings(dxf_export_settings);
        saved_length_ = length_unit_factor;
        saved_dimension_ = section_dimension_factor;
        length_unit_factor = 12;  // feet
        section_dimension_factor = 1;  // inches
        fnd_results_available = 1;
    }
    void TearDown() override
    {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        pile_cap_results.clear();
        fnd_pedestal_results.clear();
        std::memcpy(data_folder, saved_folder_, sizeof saved_folder_);
        dxf_export_settings = saved_settings_;
        length_unit_factor = saved_length_;
        section_dimension_factor = saved_dimension_;
        fnd_results_available = 0;
        pg_h_count = pg_v_count = 0;
        fnd_state_test::TearDown();
    }

    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        return fnd_point_count;
    }
    void grid(std::initializer_list<double> xs, std::initializer_list<double> zs)
    {
        pg_h_count = pg_v_count = 0;
        for (double x : xs) {
            pg_h_location[pg_h_count] = x;
            std::snprintf(pg_h_label[pg_h_count], label_size, "%c", 'A' + pg_h_count);
            ++pg_h_count;
        }
        for (double z : zs) {
            pg_v_location[pg_v_count] = z;
            std::snprintf(pg_v_label[pg_v_count], label_size, "%d", pg_v_count + 1);
            ++pg_v_count;
        }
    }
    footing_def& footing_definition(int32_t group)
    {
        footing_def& d = fnd_footing_defs[fnd_footing_def_count++];
        init_footing(&d);
        d.ped_x = 16;
        d.ped_z = 16;
        d.ped_height = 24;
        d.ecc_x = d.ecc_z = 0;
        d.option_d = group;
        return d;
    }
    fnd_point_support& support(int32_t point_number, int32_t definition, double angle = 0)
    {
        fnd_point_support& s = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
        s.point = point_number;
        s.definition = definition;
        s.angle = angle;
        return s;
    }
    // A designed footing record of the support just added: X width along local x, Z along local z (ft).
    footing_solution& footing(int32_t point_number, int32_t definition, double x_width, double z_width)
    {
        auto* r = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
        fnd_footing_solutions[fnd_footing_solution_count++] = r;
        r->support_index = point_number - 1;
        r->footing_def_index = definition;
        r->designed = 1;
        r->width = x_width;
        r->length = z_width;
        r->thickness = 24;
        r->has_pedestal = 1;
        return *r;
    }
    fnd_slab& slab(std::initializer_list<int32_t> points, double thickness)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        s.point_count = 0;
        for (int32_t p : points)
            s.points[s.point_count++] = p;
        s.thickness = thickness;
        return s;
    }
    fnd_beam& beam(int32_t i, int32_t j, const char* label)
    {
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = i;
        b.end_point = j;
        std::snprintf(b.label, sizeof b.label, "%s", label);
        std::snprintf(b.shape, sizeof b.shape, "%s", "CRECT24X12");
        return b;
    }
    fnd_pedestal& pedestal(int32_t point_number, const char* shape)
    {
        fnd_pedestal& p = fnd_pedestals[fnd_pedestal_count++];
        init_fnd_pedestal(&p);
        p.point = point_number;
        std::snprintf(p.shape, sizeof p.shape, "%s", shape);
        p.height = 36;
        return p;
    }

    std::string path(const char* name) const { return folder_ / name; }

    scratch_folder folder_;
    quiet_channel channel_;
    progress_scope scope_{channel_};
    char saved_folder_[sizeof data_folder] = {};
    dxf_export_settings_record saved_settings_{};
    double saved_length_ = 1, saved_dimension_ = 1;
};
