#include "view/deflected_points.h"

#include "analysis/dynamic_results.h"
#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "units/unit_factors.h"
#include "view/results_choice.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;

}  // namespace

double push_pixel(double value) { return value < 0.0 ? value - 0.499999 : value + 0.499999; }

void project_unrounded(const double p[3], double* x, double* y, double* depth)
{
    const view_record& v = *current_view;
    double u, w;
    project_view_point(v, p[0], p[1], p[2], &u, &w, depth);
    *x = v.extent_pixel_x + (u - v.extent_x_min) * v.scale;
    *y = v.extent_pixel_y + (w - v.extent_y_min) * v.scale;
}

screen_point project_to_screen(const double p[3])
{
    screen_point s;
    view_picture_pixel(*current_view, p[0], p[1], p[2], &s.x, &s.y, &s.depth);
    s.ix = static_cast<int32_t>(s.x);
    s.iy = static_cast<int32_t>(s.y);
    return s;
}

void add_displacement(double p[3], const double d[3], double factor, bool vertical_only)
{
    if (vertical_only) {
        p[1] = 0.0 - d[1] * factor;
        return;
    }
    for (int32_t k = 0; k < 3; ++k)
        p[k] += d[k] * factor;
}

bool deflected_results_due(const view_record& v)
{
    const int32_t kind = v.display_options.deflected_kind;
    if (product_variant == variant_floor || kind == 0)
        return false;
    if (kind == 2)
        return dynamic_results_available() != 0;
    if (kind != 1)
        return false;
    if (product_variant == variant_fnd)
        return fnd_results_available != 0;
    return frame_solution_done && !envelope_solution_done && results_shown_for_view();
}

deflection_source::deflection_source()
{
    if (!current_view)
        return;
    const view_record& v = *current_view;
    foundation_ = product_variant == variant_fnd;
    kind_ = v.display_options.deflected_kind;
    factor_ = v.deflection_scale * unit_factor_or_one(factor_slot_deflections) / unit_factor_or_one(factor_slot_lengths);
    const int32_t joints = foundation_ ? fnd_point_count : joint_count;
    if (kind_ == 2) {
        if (!dynamic_results_available() || v.mode_number < 1)
            return;
        mode_offset_ = static_cast<int64_t>(v.mode_number - 1) * mode_shape_joint_rows;
        ready_ = v.mode_kind >= 0 && v.mode_kind < mode_family_count;
        return;
    }
    if (kind_ != 1)
        return;
    const int32_t c = v.results_combination;
    if (foundation_) {
        if (c < 0 || static_cast<size_t>(c) >= fnd_results.combinations.size())
            return;
        rows_ = &fnd_results.combinations[static_cast<size_t>(c)].deflections;
    } else {
        const frame_combination_tables* t = frame_results_of(c);
        if (!t)
            return;
        rows_ = &t->deflections;
    }
    joints_ = joints;
    ready_ = !rows_->empty();
}

bool deflection_source::base_point(int32_t joint, double p[3])
{
    if (product_variant == variant_fnd) {
        if (joint < 1 || joint > fnd_point_count)
            return false;
        const fnd_point& f = fnd_points[joint - 1];
        p[0] = f.x, p[1] = 0.0, p[2] = f.z;
        return true;
    }
    if (!joint_data || joint < 1 || joint > joint_count)
        return false;
    const joint_record& j = joint_data[joint - 1];
    p[0] = j.x, p[1] = j.y, p[2] = j.z;
    return true;
}

const force_result* deflection_source::row_of(int32_t joint) const
{
    if (!ready_ || joint < 1)
        return nullptr;
    if (kind_ == 2)
        return mode_shape_row(current_view->mode_kind, mode_offset_ + joint - 1);
    const size_t at = static_cast<size_t>(joint - 1);
    if (at < rows_->size() && (*rows_)[at].header.item == joint - 1)
        return &(*rows_)[at];
    if (!ordered_) {
        order_.assign(static_cast<size_t>(joints_ > 0 ? joints_ : 0) + 100, -1);
        for (size_t r = 0; r < rows_->size(); ++r) {
            const int32_t item = (*rows_)[r].header.item;
            if (item >= 0 && static_cast<size_t>(item) < order_.size())
                order_[static_cast<size_t>(item)] = static_cast<int32_t>(r);
        }
        ordered_ = true;
    }
    if (at >= order_.size())
        return nullptr;
    const int32_t r = order_[at];
    return r < 0 ? nullptr : &(*rows_)[static_cast<size_t>(r)];
}

bool deflection_source::deflected(int32_t joint, double p[3]) const
{
    if (!base_point(joint, p))
        return false;
    if (const force_result* row = row_of(joint))
        add_displacement(p, row->values, factor_, foundation_ && kind_ == 1);
    return true;
}
