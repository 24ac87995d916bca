// Region shapes: bands of rows with sorted spans, combined band by band, and the scan
// conversion of polygons shared by polygon regions and polygon fills.
#include "platform/internal/gdi_internal.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool apply_mode(int mode, bool in_a, bool in_b)
{
    switch (mode) {
    case RGN_AND: return in_a && in_b;
    case RGN_OR: return in_a || in_b;
    case RGN_XOR: return in_a != in_b;
    case RGN_DIFF: return in_a && !in_b;
    }
    return in_a;  // RGN_COPY
}

// One row's spans of a and b combined: walking both lists of edges, every change of the
// result's inside-ness is an edge of the result, so it comes out sorted and joined.
std::vector<int> combine_spans(const std::vector<int>& a, const std::vector<int>& b, int mode)
{
    std::vector<int> out;
    size_t i = 0, j = 0;
    bool in_a = false, in_b = false, inside = false;
    while (i < a.size() || j < b.size()) {
        int x = std::min(i < a.size() ? a[i] : INT_MAX, j < b.size() ? b[j] : INT_MAX);
        while (i < a.size() && a[i] == x) { in_a = !in_a; ++i; }
        while (j < b.size() && b[j] == x) { in_b = !in_b; ++j; }
        bool now = apply_mode(mode, in_a, in_b);
        if (now != inside) {
            out.push_back(x);
            inside = now;
        }
    }
    return out;
}

// Appends rows [top, bottom) with `spans`, joining them to the last band when it touches and
// holds the same spans.
void append_band(region_shape& shape, int top, int bottom, std::vector<int> spans)
{
    if (spans.empty() || bottom <= top)
        return;
    if (!shape.bands.empty()) {
        region_band& last = shape.bands.back();
        if (last.bottom == top && last.spans == spans) {
            last.bottom = bottom;
            return;
        }
    }
    shape.bands.push_back(region_band{top, bottom, std::move(spans)});
}

} // namespace

region_shape region_rect(const RECT& rect)
{
    region_shape shape;
    if (rect.right > rect.left && rect.bottom > rect.top)
        shape.bands.push_back(region_band{rect.top, rect.bottom, {rect.left, rect.right}});
    return shape;
}

region_shape region_combine(const region_shape& a, const region_shape& b, int mode)
{
    if (mode == RGN_COPY)
        return a;
    std::vector<int> edges;
    for (const region_shape* shape : {&a, &b})
        for (const region_band& band : shape->bands) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    static const std::vector<int> none;
    region_shape out;
    size_t i = 0, j = 0;
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        int top = edges[k], bottom = edges[k + 1];
        while (i < a.bands.size() && a.bands[i].bottom <= top) ++i;
        while (j < b.bands.size() && b.bands[j].bottom <= top) ++j;
        const std::vector<int>& in_a = i < a.bands.size() && a.bands[i].top <= top ? a.bands[i].spans : none;
        const std::vector<int>& in_b = j < b.bands.size() && b.bands[j].top <= top ? b.bands[j].spans : none;
        append_band(out, top, bottom, combine_spans(in_a, in_b, mode));
    }
    return out;
}

RECT region_box(const region_shape& shape)
{
    if (shape.bands.empty())
        return RECT{0, 0, 0, 0};
    RECT box{INT_MAX, shape.bands.front().top, INT_MIN, shape.bands.back().bottom};
    for (const region_band& band : shape.bands) {
        box.left = std::min<LONG>(box.left, band.spans.front());
        box.right = std::max<LONG>(box.right, band.spans.back());
    }
    return box;
}

int region_complexity(const region_shape& shape)
{
    if (shape.bands.empty())
        return NULLREGION;
    return shape.bands.size() == 1 && shape.bands[0].spans.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

const region_band* region_band_at(const region_shape& shape, int y)
{
    auto found = std::upper_bound(shape.bands.begin(), shape.bands.end(), y,
                                  [](int row, const region_band& band) { return row < band.bottom; });
    return found != shape.bands.end() && found->top <= y ? &*found : nullptr;
}

bool region_contains(const region_shape& shape, int x, int y)
{
    const region_band* band = region_band_at(shape, y);
    if (!band)
        return false;
    // Inside when an odd number of edges lie at or left of x.
    auto after = std::upper_bound(band->spans.begin(), band->spans.end(), x);
    return (after - band->spans.begin()) % 2 == 1;
}

void region_offset(region_shape& shape, int dx, int dy)
{
    for (region_band& band : shape.bands) {
        band.top += dy;
        band.bottom += dy;
        for (int& x : band.spans)
            x += dx;
    }
}

// ---------------------------------------------------------------------------------------------
// Building row by row.
void region_builder::add_run(int y, int x0, int x1)
{
    if (x1 < x0)
        return;
    if (open_ && y != row_)
        close_row();
    if (!open_) {
        open_ = true;
        row_ = y;
    }
    if (!spans_.empty() && x0 <= spans_.back()) {
        spans_.back() = std::max(spans_.back(), x1 + 1);
        return;
    }
    spans_.push_back(x0);
    spans_.push_back(x1 + 1);
}

void region_builder::close_row()
{
    if (open_)
        append_band(shape_, row_, row_ + 1, std::move(spans_));
    spans_.clear();
    open_ = false;
}

region_shape region_builder::finish()
{
    close_row();
    return std::move(shape_);
}

// ---------------------------------------------------------------------------------------------
// Polygons: an active-edge scan through the pixel centres of each row.
namespace {

struct edge {
    double x0, y0, x1, y1;  // y0 < y1
    int direction;          // +1 downwards as given, -1 upwards
    double x_at(double y) const { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }
};

struct crossing {
    double x;
    int direction;
    bool operator<(const crossing& other) const { return x < other.x; }
};

std::vector<edge> edges_of(const std::vector<std::vector<point_d>>& rings)
{
    std::vector<edge> edges;
    for (const auto& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            point_d a = ring[i], b = ring[(i + 1) % ring.size()];
            if (a.y == b.y)
                continue;
            if (a.y < b.y)
                edges.push_back(edge{a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back(edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const edge& p, const edge& q) { return p.y0 < q.y0; });
    return edges;
}

// The first row whose centre y + 0.5 is at or below `y`.
int first_row_at(double y)
{
    return static_cast<int>(std::ceil(y - 0.5));
}

} // namespace

void polygon_runs(const std::vector<std::vector<point_d>>& rings, int fill_mode, int y_from, int y_to,
                  const std::function<void(int y, int x0, int x1)>& run)
{
    std::vector<edge> edges = edges_of(rings);
    if (edges.empty())
        return;
    double lowest = edges.front().y0, highest = lowest;
    for (const edge& e : edges)
        highest = std::max(highest, e.y1);
    int top = std::max(y_from, first_row_at(lowest));
    int bottom = std::min(y_to, first_row_at(highest));  // rows whose centre is below `highest` are out
    size_t next = 0;
    std::vector<const edge*> active;
    std::vector<crossing> crossings;
    for (int y = top; y < bottom; ++y) {
        double centre = y + 0.5;
        while (next < edges.size() && edges[next].y0 <= centre)
            active.push_back(&edges[next++]);
        // An edge covers centres in [y0, y1).
        active.erase(std::remove_if(active.begin(), active.end(), [&](const edge* e) { return e->y1 <= centre; }), active.end());
        crossings.clear();
        for (const edge* e : active)
            crossings.push_back(crossing{e->x_at(centre), e->direction});
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        bool pending = false;
        int run_x0 = 0, run_x1 = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += fill_mode == WINDING ? crossings[k].direction : 1;
            bool inside = fill_mode == WINDING ? winding != 0 : (winding & 1) != 0;
            if (!inside)
                continue;
            // Centres x + 0.5 in [left crossing, right crossing).
            int x0 = static_cast<int>(std::ceil(crossings[k].x - 0.5));
            int x1 = static_cast<int>(std::ceil(crossings[k + 1].x - 0.5)) - 1;
            if (x1 < x0)
                continue;
            if (pending && x0 <= run_x1 + 1) {
                run_x1 = std::max(run_x1, x1);
                continue;
            }
            if (pending)
                run(y, run_x0, run_x1);
            pending = true;
            run_x0 = x0;
            run_x1 = x1;
        }
        if (pending)
            run(y, run_x0, run_x1);
    }
}
