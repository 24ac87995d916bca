#include "design/grade_beam_zones.h"

#include <cmath>

namespace {

constexpr double tolerance = 1e-8;
constexpr double least_moment = 0.1;  // pound-inches

struct face {
    const moment_zone_input& in;
    double e(int32_t k) const { return in.envelope[k]; }
    bool signed_ok(double v) const { return in.bottom ? v < 0.0 : v > 0.0; }
    double moment(double v) const { return signed_ok(v) ? std::fabs(v) * in.moment_factor : 0.0; }
    bool zero(double v) const { return in.bottom ? std::fabs(v) < tolerance : v <= tolerance; }
    bool beyond_tolerance(double v) const { return in.bottom ? v < -tolerance : v > tolerance; }
    double dist(int32_t k) const { return (k - in.s0) * in.section_spacing / in.length_factor; }
};

// The first section from `from` towards `to` (step +1 or -1) where the envelope stops following
// its slope at the span end; -1 when there is none.
int32_t turning_point(const face& f, int32_t end, int32_t from, int32_t to, int32_t step)
{
    const double d = f.e(end + step) - f.e(end);
    for (int32_t j = from; step > 0 ? j <= to : j >= to; j += step) {
        const double a = f.e(j), b = f.e(j + step);
        const bool near = std::fabs(a - b) <= tolerance;
        if ((d != 0.0 && f.zero(b)) || (d < 0.0 && (a <= b || near)) || (d > 0.0 && (a >= b || near)) ||
            (d == 0.0 && std::fabs(a - b) > tolerance))
            return j;
    }
    return -1;
}

}  // namespace

moment_zones beam_moment_zones(const moment_zone_input& in)
{
    const face f{in};
    const int32_t s0 = in.s0, s1 = in.s1;
    moment_zones z;
    const int32_t L = turning_point(f, s0, s0 + 1, s1 - 1, 1);
    const int32_t R = turning_point(f, s1, s1 - 1, s0 + 1, -1);
    z.L = L;
    z.R = R;
    const double lspan = in.span_length / in.length_factor;
    auto small = [](double m) { return m < least_moment ? 0.0 : m; };
    double ms = small(f.moment(f.e(s0))), me = small(f.moment(f.e(s1)));
    double mm = f.moment(f.e(s0 + 1));
    int32_t m = L == -1 && R == -1 ? s0 + 1 : 0;
    for (int32_t k = s0 + 1; k <= s1 - 1; ++k)
        if (f.signed_ok(f.e(k)) && f.moment(f.e(k)) > mm) {
            mm = f.moment(f.e(k));
            m = k;
        }
    if (m >= 1 && L >= 0 && m < L)
        m = 0;
    if (m >= 1 && R >= 0 && m > R)
        m = 0;
    if (m == 0)
        mm = 0.0;

    const bool none = L < 0 && R < 0;
    const bool any = L >= 0 || R >= 0;
    const bool A = (any && L < R && (ms != 0.0 || me != 0.0)) || mm < ms || mm < me;
    const bool B = (any && (L < R || me != 0.0)) || ms < me;
    double a = 0.0, b = 0.0;
    if (!A) {
        ms = me = 0.0;
        if (L < 1 || R < 1 || R <= L) {
            a = 0.0;
            b = lspan;
        } else {
            if (m == L) {
                a = 0.0;
                b = f.dist(R);
            } else if (m == R) {
                a = f.dist(L);
                b = lspan;
            } else {
                a = f.dist(L);
                b = f.dist(R);
            }
            const double* t = in.top_envelope;
            const double* u = in.bottom_envelope;
            if (std::fabs(t[s0]) < tolerance && std::fabs(t[s1]) < tolerance && std::fabs(u[s0]) < tolerance &&
                std::fabs(u[s1]) < tolerance) {
                a = 0.0;
                b = lspan;
            }
        }
    } else if (!B) {
        mm = me = 0.0;
        b = 0.0;
        a = none ? lspan : f.dist(L);
    } else {
        enum { P1, P2, P3, P4, done } step = done;
        if (none || (R <= L && ms == 0.0))
            step = P1;
        else if (R <= L)
            step = P2;
        else
            step = P3;
        while (step != done) {
            switch (step) {
            case P1:
                if (ms > me) {
                    step = P2;
                    break;
                }
                ms = mm = 0.0;
                a = 0.0;
                b = none ? 0.0 : f.dist(R);
                step = done;
                break;
            case P2:
                step = L < R ? P3 : P4;
                break;
            case P3:
                step = done;
                if (L > 0 && R > 0) {
                    if (ms == 0.0 || me == 0.0) {
                        step = P4;
                        break;
                    }
                    mm = f.moment(f.e(L));
                    m = L;
                    bool exceeds = false;
                    for (int32_t k = L + 1; k < R; ++k) {
                        exceeds = exceeds || f.beyond_tolerance(f.e(k));
                        if (f.signed_ok(f.e(k)) && f.moment(f.e(k)) > mm) {
                            mm = f.moment(f.e(k));
                            m = k;
                        }
                    }
                    if (L + 1 >= R || !exceeds)
                        mm = 0.0;
                    a = f.dist(L);
                    b = f.dist(R);
                }
                break;
            case P4:
                if (ms == 0.0 && me > 0.0) {
                    a = f.dist(L);
                    b = f.dist(R);
                } else if (ms > 0.0 && me == 0.0) {
                    a = f.dist(L);
                    b = f.dist(R);
                } else if (ms > 0.0 && me > 0.0) {
                    mm = 0.0;
                    a = b = f.dist(L);
                }
                step = done;
                break;
            case done:
                break;
            }
        }
    }
    z.left = ms;
    z.middle = mm;
    z.right = me;
    z.middle_section = m;
    z.left_end = a;
    z.right_start = b;
    return z;
}
