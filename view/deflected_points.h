// Where the deflected shape layers put a joint (a point in the foundation program): its model
// position plus its displacement in the shown load combination or mode, magnified by the view's
// deflection scale, and its place on the picture. Shared by the deflected plates, members and
// solids.
#pragma once

#include <cstdint>
#include <vector>

#include "model/result_records.h"

struct view_record;

// A projected point: pixel position (pushed half a pixel away from zero like every model point,
// not yet truncated), the integer pixel the fills use, and the depth (larger is farther).
struct screen_point {
    double x, y, depth;
    int32_t ix, iy;
};
screen_point project_to_screen(const double p[3]);
// The same without the half-pixel push: centres are means of these.
void project_unrounded(const double p[3], double* x, double* y, double* depth);
// A pixel position pushed half a pixel away from zero, as model points are.
double push_pixel(double value);

class deflection_source {
public:
    // The displacements `current_view` shows: kind 1 the results combination, kind 2 the mode
    // shape. Empty (`ready` false) when those results are not loaded.
    deflection_source();
    bool ready() const { return ready_; }
    bool mode_shape() const { return kind_ == 2; }
    bool foundation() const { return foundation_; }
    // The undeflected model point of joint (foundation point) `joint`, 1-based.
    static bool base_point(int32_t joint, double p[3]);
    // Joint `joint` (1-based) at its deflected position; false for a joint outside the table.
    // A joint without a result row stays where it is.
    bool deflected(int32_t joint, double p[3]) const;
    // The magnified translation rows of `joint` (null without a row).
    const force_result* row_of(int32_t joint) const;
    // deflection_scale x deflection unit / length unit.
    double factor() const { return factor_; }

private:
    bool ready_ = false;
    bool foundation_ = false;
    int32_t kind_ = 0;
    const std::vector<force_result>* rows_ = nullptr;
    // pjt_order, the row of each joint (-1 none): built only when some row does not hold the
    // joint of its own position, so that drawing one item at a time stays cheap.
    mutable std::vector<int32_t> order_;
    mutable bool ordered_ = false;
    int32_t joints_ = 0;
    int64_t mode_offset_ = 0;
    double factor_ = 0.0;
};

// Displacement `d` (global x, y, z) magnified onto `p`: the foundation program uses only the
// vertical component, which moves the point to 0 - d[1] x factor.
void add_displacement(double p[3], const double d[3], double factor, bool vertical_only);

// True when the view shows a deflected shape that the loaded results can give: kind 1 with a
// static non-envelope solution whose combination results_shown_for_view accepts (foundation:
// foundation results), kind 2 with mode shapes.
bool deflected_results_due(const view_record& v);
