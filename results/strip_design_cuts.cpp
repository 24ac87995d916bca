#include "results/strip_design_cuts.h"

#include "results/cut_geometry.h"

std::vector<design_cut> fnd_strip_cuts[fnd_strip_capacity];
strip_design_result fnd_strip_designs[fnd_strip_capacity];

void reset_design_cut(design_cut* cut)
{
    if (cut == nullptr)
        return;
    cut->designed = 0;
    cut->state_bits &= ~(1 | 2 | 4);
    cut->thickness = cut->width = 0.0;
    cut->material = 0;
    cut->shear_ratio = cut->vu = cut->vc = cut->strain_x = 0.0;
    for (auto& pair : cut->force_envelope)
        pair[0] = pair[1] = 0.0;
    for (design_cut_face* face : {&cut->top, &cut->bottom}) {
        *face = design_cut_face{};
        face->bar_count = -1;
        face->bar_size = -1;
    }
    cut->top_spacing = cut->bottom_spacing = 0.0;

    const double* p1 = cut->end_1;
    const double d[3] = {cut->end_2[0] - p1[0], cut->end_2[1] - p1[1], cut->end_2[2] - p1[2]};
    // A point beside the cut's middle, at right angles to it in plan and at height 0.
    const double p3[3] = {p1[0] + d[0] / 2 + d[2] / 2, 0.0, p1[2] + d[2] / 2 - d[0] / 2};
    const double to3[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    double n[3], m[3];
    vec3_cross(d, to3, n);
    vec3_cross(n, d, m);
    for (int i = 0; i < 3; ++i) {
        cut->axis_1[i] = d[i];
        cut->axis_2[i] = m[i];
        cut->axis_3[i] = n[i];
    }
    vec3_normalize(cut->axis_1);
    vec3_normalize(cut->axis_2);
    vec3_normalize(cut->axis_3);
    for (int i = 0; i < 3; ++i)
        cut->plane_normal[i] = cut->axis_2[i];
    cut->plane_constant = -vec3_dot(cut->axis_2, p1);
}

void reset_strip_design_cuts(int32_t row)
{
    if (row < 0 || row >= fnd_strip_capacity)
        return;
    for (design_cut& cut : fnd_strip_cuts[row])
        reset_design_cut(&cut);
    strip_design_result& r = fnd_strip_designs[row];
    r = strip_design_result{};
    r.top.bar_size = r.bottom.bar_size = -1;
}
