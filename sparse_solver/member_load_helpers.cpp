#include "sparse_solver/member_load_helpers.h"

#include "analysis/frame_fixed_end_actions.h"

#include <initializer_list>

void end_condition_code(int32_t i_shear, int32_t i_moment, int32_t j_shear, int32_t j_moment,
                        int32_t* code)
{
    *code = end_condition_unsupported;
    for (int32_t flag : {i_shear, i_moment, j_shear, j_moment})
        if (flag != 0 && flag != 1)
            return;
    // Indexed by the flags read as the binary number a b c d.
    static const int32_t codes[16] = {
        1,   2,   3,   5,    // a=0 b=0: c d = 00, 01, 10, 11
        -2,  6,   7,   -99,  // a=0 b=1
        -3,  -7,  -99, -99,  // a=1 b=0
        -5,  -99, -99, -99,  // a=1 b=1
    };
    *code = codes[i_shear * 8 + i_moment * 4 + j_shear * 2 + j_moment];
}

void split_release_codes(int32_t release_bits, int32_t* code_y, int32_t* code_z)
{
    auto bit = [release_bits](int n) { return (release_bits >> n) & 1; };
    end_condition_code(bit(1), bit(5), bit(7), bit(11), code_y);
    end_condition_code(bit(2), bit(4), bit(8), bit(10), code_z);
}

void point_load_fixed_end_actions(int32_t code, double P, double x, double L, double* V1,
                                  double* V2, double* M1, double* M2)
{
    *V1 = *V2 = *M1 = *M2 = 0;
    if (L <= 0)
        return;
    const double b = L - x, L2 = L * L, L3 = L2 * L;
    switch (code) {
    case 1:
        *V1 = P * x * x * (3 * L - 2 * x) / L3;
        *V2 = P * b * b * (L + 2 * x) / L3;
        *M1 = P * x * x * b / L2;
        *M2 = -P * x * b * b / L2;
        break;
    case 2:
        *V1 = P * x * (3 * L2 - x * x) / (2 * L3);
        *V2 = P * b * b * (2 * L + x) / (2 * L3);
        *M1 = P * x * (L2 - x * x) / (2 * L2);
        break;
    case 3:
        *V1 = P;
        *M1 = P * (L2 - x * x) / (2 * L);
        *M2 = P * b * b / (2 * L);
        break;
    case 4:
    case 5:
        *V1 = P;
        *M1 = P * b;
        break;
    case 6:
        *V1 = P * x / L;
        *V2 = P * b / L;
        break;
    case 7:
        *V1 = P;
        *M2 = P * b;
        break;
    default:
        break;
    }
}

namespace {

// F of the load line: from wa at 0 to wb at L - c, added in the actions' slot order.
void add_partial(int32_t code, double L, double wa, double wb, double c, double sign,
                 double actions[4])
{
    double f[4];
    partial_linear_load_fixed_end_actions(code, wa, wb, c, L, f);
    actions[0] += sign * f[0];
    actions[1] += sign * f[2];
    actions[2] += sign * f[1];
    actions[3] += sign * f[3];
}

}  // namespace

void trapezoid_fixed_end_actions(int32_t code, double L, double w1, double w2, double x1, double x2,
                                 double actions[4])
{
    if (L <= 1e-7)
        return;
    // A load of no extent carries nothing; the load line through it is undefined.
    if (x2 - x1 <= 1e-8)
        return;
    const double w0 = w1 - x1 * (w2 - w1) / (x2 - x1);
    const bool same_sign = w0 == 0 || (w1 != 0 && (w0 >= 0) == (w1 >= 0));
    if (same_sign) {
        add_partial(code, L, w0, w2, L - x2, 1, actions);
        if (x1 > 0)
            add_partial(code, L, w0, w1, L - x1, -1, actions);
        return;
    }
    // Uniform w1 over the load, plus the slope part, minus the slope part's value at x1.
    const double d1 = w1 - w0, d2 = w2 - w0;
    add_partial(code, L, w1, w1, L - x2, 1, actions);
    add_partial(code, L, w1, w1, L - x1, -1, actions);
    add_partial(code, L, 0, d2, L - x2, 1, actions);
    add_partial(code, L, 0, d1, L - x1, -1, actions);
    add_partial(code, L, d1, d1, L - x2, -1, actions);
    add_partial(code, L, d1, d1, L - x1, 1, actions);
}
