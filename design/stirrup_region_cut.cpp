#include "design/stirrup_region_cut.h"

#include <algorithm>

#include "design/conc_design_records.h"
#include "design/stirrup_regions.h"
#include "settings/global_params.h"

namespace {

// The station of the largest value from `from` to `to` (either direction; the first met wins ties).
int32_t governing_station(const double* shear, int32_t from, int32_t to)
{
    const int32_t step = from <= to ? 1 : -1;
    int32_t best = from;
    for (int32_t j = from; j != to + step; j += step)
        if (shear[j] > shear[best])
            best = j;
    return best;
}

double distance_of(const stirrup_span_frame& frame, int32_t j) { return j * frame.dx - frame.origin; }

// Region r with spacing v (section units) from distance `start` to `end`.
void set_region(const stirrup_span_frame& frame, int32_t r, int32_t v, double start, double end, shrstl_term* term)
{
    term->spacing[r] = v;
    term->spacing_value[r] = v;
    if (v <= 0)
        term->spaces[r] = r == 0 || r == 3 ? 0 : -1;
    else
        term->spaces[r] = stirrup_spaces(start, end, v * frame.spacing_unit);
}

void uniform_region(const int32_t* sec, const double* shear, const stirrup_span_frame& frame, shrstl_term* term,
                    stirrup_region_stations* at)
{
    term->bounds[0] = frame.first;
    term->bounds[1] = frame.last;
    term->bound_distance[0] = frame.start_distance;
    term->bound_distance[1] = frame.end_distance;
    set_region(frame, 0, sec[frame.first], frame.start_distance, frame.end_distance, term);
    at->governing[0] = governing_station(shear, frame.first, frame.last);
    at->steel[0] = -1;
}

}  // namespace

int32_t stirrup_spaces(double start, double end, double step)
{
    const double run = end - start;
    const int32_t whole = static_cast<int32_t>(run / step);
    return whole + (run - whole * step > 0.01 ? 1 : 0);
}

void cut_stirrup_regions(int32_t* sec, const double* shear, const stirrup_span_frame& frame, int32_t uniform,
                         shrstl_term* term, stirrup_region_stations* at)
{
    *at = stirrup_region_stations{};
    if (uniform) {
        uniform_region(sec, shear, frame, term, at);
        return;
    }
    const int32_t s0 = frame.first, s1 = frame.last;
    // Region 0 from the span start; a boundary station joins the region of tighter spacing.
    int32_t c = s0;
    while (c < s1 && sec[c] == sec[s0])
        ++c;
    int32_t end0 = c - 1;
    if (sec[s0] >= 1)
        end0 = sec[c] != 0 && sec[c] < sec[c - 1] ? c - 1 : c;
    // Region 3 backwards from the span end, not below c.
    int32_t e = s1;
    while (e > c && sec[e] == sec[s1])
        --e;
    // e == s1 only when region 0 reaches s1: region 3 is then s1 alone and nothing past it is read.
    int32_t start3 = std::min(e + 1, s1);
    if (sec[s1] >= 1)
        start3 = e < s1 && sec[e] != 0 && sec[e] < sec[e + 1] ? e + 1 : e;
    term->bounds[0] = s0;
    term->bounds[1] = end0;
    term->bounds[4] = start3;
    term->bounds[5] = s1;
    term->bound_distance[0] = frame.start_distance;
    term->bound_distance[1] = distance_of(frame, end0);
    term->bound_distance[4] = distance_of(frame, start3);
    term->bound_distance[5] = frame.end_distance;
    set_region(frame, 0, sec[s0], frame.start_distance, term->bound_distance[1], term);
    set_region(frame, 3, sec[s1], term->bound_distance[4], frame.end_distance, term);
    at->governing[0] = governing_station(shear, s0, c - 1);
    at->steel[0] = end0;
    at->governing[3] = governing_station(shear, s1, std::min(e + 1, s1));
    at->steel[3] = start3;
    if (product_shear_region_count() != 4)
        return;
    // Region 1 after region 0, region 2 before region 3, each of one further spacing.
    int32_t end1 = end0;
    if (sec[c] > 0 && c != e) {
        if (sec[c + 1] != 0 && sec[c + 1] < sec[c])
            sec[c] = sec[c + 1];
        int32_t f = c;
        while (f < e && sec[f] == sec[c])
            ++f;
        end1 = sec[f] != 0 && sec[f] < sec[f - 1] ? f - 1 : f;
        term->bounds[2] = end1;
        term->bound_distance[2] = distance_of(frame, end1);
        set_region(frame, 1, sec[c], term->bound_distance[1], term->bound_distance[2], term);
        at->governing[1] = governing_station(shear, c, f - 1);
        at->steel[1] = end1;
    }
    if (sec[e] > 0 && e != c && e > end1) {
        if (sec[e - 1] != 0 && sec[e - 1] < sec[e])
            sec[e] = sec[e - 1];
        int32_t g = e;
        while (g > end1 && sec[g] == sec[e])
            --g;
        const int32_t start2 = sec[g] != 0 && sec[g] < sec[g + 1] ? g + 1 : g;
        term->bounds[3] = start2;
        term->bound_distance[3] = distance_of(frame, start2);
        set_region(frame, 2, sec[e], term->bound_distance[3], term->bound_distance[4], term);
        at->governing[2] = governing_station(shear, e, g + 1);
        at->steel[2] = start2;
    }
}

void fixed_stirrup_regions(const stirrup_span_frame& frame, shrstl_term* term, stirrup_region_stations* at)
{
    *at = stirrup_region_stations{};
    const int32_t s0 = frame.first, n = frame.last - frame.first;
    term->bounds[0] = s0;
    if (product_shear_region_count() == 4) {
        term->bounds[1] = s0 + n / 4;
        term->bounds[2] = term->bounds[3] = s0 + n / 2;
        term->bounds[4] = s0 + 3 * n / 4;
        at->governing[1] = at->governing[2] = s0 + n / 2;
    } else {
        term->bounds[1] = term->bounds[4] = s0 + n / 2;
    }
    term->bounds[5] = frame.last;
    at->governing[0] = s0;
    at->governing[3] = frame.last;
    for (int32_t r = 0; r < 4; ++r)
        at->steel[r] = at->governing[r];
}
