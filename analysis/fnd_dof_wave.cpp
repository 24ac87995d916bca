// The breadth-first wave that orders the foundation points before they are numbered: each point
// placed brings in the points of the beam segments and plates it touches, and the order is
// reversed at the end.
#include "analysis/fnd_dof.h"

#include "analysis/fnd_dof_work.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "core/text_fields.h"
#include "sparse_solver/frame_dof_progress.h"
#include "model/support_kinds.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int32_t error_duplicate_boundary = 2012;

struct beam_segment {
    int32_t first;
    int32_t second;
    int32_t done;
    int32_t flags;
};

template <typename T>
T* checked_alloc(size_t count, const char* name)
{
    T* memory = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (!memory)
        alloc_failure_exit(name);
    return memory;
}

// Consecutive points along every beam, active or not.
std::vector<beam_segment> beam_segments()
{
    std::vector<beam_segment> segments;
    beam_point_lists lists;
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        const int32_t listed = lists.list(b);
        for (int32_t i = 0; i + 1 < listed; ++i)
            segments.push_back({lists.points[i], lists.points[i + 1], 0, fnd_beams[b].member_flags});
    }
    return segments;
}

// Sets error 2012 naming the first point (or the all-points entry) that two records share.
bool duplicate_boundary_record()
{
    const int32_t n = fnd_point_count;
    std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
    bool all_seen = false;
    for (int32_t r = 0; fnd_boundary_codes && r < fnd_boundary_record_count; ++r) {
        const int32_t point = fnd_boundary_codes[r].joint;
        bool again = false;
        if (point == boundary_all_points) {
            again = all_seen;
            all_seen = true;
        } else if (point >= 1 && point <= n) {
            again = seen[point] != 0;
            seen[point] = 1;
        }
        if (!again)
            continue;
        char label[label_size];
        if (point == boundary_all_points)
            std::strcpy(label, "ALL");
        else
            std::memcpy(label, fnd_points[point - 1].label, label_size);
        label[label_size - 1] = '\0';
        trim_right(label);
        set_error_args(label, "");
        error_id = error_duplicate_boundary;
        return true;
    }
    return false;
}

// For each point, the items (segment or plate rows) that touch it, in table order.
struct incidence {
    std::vector<int32_t> start;
    std::vector<int32_t> items;

    template <typename Visit>
    void build(int32_t points, int32_t item_count, Visit each_point_of)
    {
        start.assign(static_cast<size_t>(points) + 2, 0);
        for (int32_t i = 0; i < item_count; ++i)
            each_point_of(i, [&](int32_t p) { ++start[p + 1]; });
        for (int32_t p = 1; p <= points + 1; ++p)
            start[p] += start[p - 1];
        items.assign(start[points + 1], 0);
        std::vector<int32_t> next(start.begin(), start.end() - 1);
        for (int32_t i = 0; i < item_count; ++i)
            each_point_of(i, [&](int32_t p) { items[next[p]++] = i; });
    }
};

struct wave {
    int32_t points;
    int32_t placed = 0;
    std::vector<char> present;

    explicit wave(int32_t n) : points(n), present(static_cast<size_t>(n) + 1, 0) {}

    bool full() const { return placed >= points; }
    void append(int32_t number)
    {
        if (number < 1 || number > points || present[number] || full())
            return;
        present[number] = 1;
        fnd_node_order[placed++] = number;
    }
};

bool valid(int32_t number) { return number >= 1 && number <= fnd_point_count; }

// Points of a plate that the wave visits from: corners 1 to 3, and 4 of a quadrilateral.
template <typename Each>
void plate_points(int32_t row, Each each)
{
    const plate_record& plate = fnd_plate_data[row];
    if (!(plate.plate_flags & fnd_active_flag))
        return;
    const int32_t count = fnd_plate_is_quad(plate.corners) ? 4 : 3;
    for (int32_t c = 0; c < count; ++c)
        if (valid(plate.corners[c]))
            each(plate.corners[c]);
}

void spread_from_plate(const plate_record& plate, int32_t c, wave& order)
{
    const int32_t* k = plate.corners;
    const bool quad = fnd_plate_is_quad(k);
    int32_t others[3];
    if (c == k[0])
        others[0] = k[1], others[1] = k[2], others[2] = k[3];
    else if (c == k[1])
        others[0] = k[0], others[1] = k[2], others[2] = k[3];
    else if (c == k[2])
        others[0] = k[0], others[1] = k[1], others[2] = k[3];
    else if (quad && c == k[3])
        others[0] = k[0], others[1] = k[1], others[2] = k[2];
    else
        return;
    const int32_t count = quad ? 3 : 2;
    for (int32_t i = 0; i < count; ++i)
        order.append(others[i]);
}

// Fills the rest of the order with the points the wave never reached, from the back.
void place_unreached(wave& order)
{
    int32_t position = order.points - 1;
    for (int32_t number = 1; number <= order.points && position >= order.placed; ++number)
        if (!order.present[number])
            fnd_node_order[position--] = number;
}

void reverse_order(int32_t n)
{
    int32_t* reversed = checked_alloc<int32_t>(static_cast<size_t>(n) + 10, "pwave_rev");
    for (int32_t i = 0; i < n; ++i)
        reversed[i] = fnd_node_order[n - 1 - i];
    std::memcpy(fnd_node_order, reversed, sizeof(int32_t) * n);
    std::free(reversed);
}

void order_points();

}  // namespace

void minimize_bandwidth()
{
    // The work lists are the only allocations that can throw; they end the program as every
    // failed allocation does.
    try {
        order_points();
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("band_min: pvirt_bm");
    }
}

namespace {

void order_points()
{
    const int32_t n = fnd_point_count;
    std::free(fnd_node_order);
    fnd_node_order = checked_alloc<int32_t>(static_cast<size_t>(n) + 10, "pwave");
    if (duplicate_boundary_record()) {
        std::free(fnd_node_order);
        fnd_node_order = nullptr;
        return;
    }
    if (n == 0)
        return;

    std::vector<beam_segment> segments = beam_segments();
    std::vector<char> plate_done(static_cast<size_t>(fnd_plate_count) + 10, 0);
    incidence segment_index, plate_index;
    segment_index.build(n, static_cast<int32_t>(segments.size()), [&](int32_t s, auto each) {
        if (!(segments[s].flags & fnd_active_flag))
            return;
        if (valid(segments[s].first))
            each(segments[s].first);
        if (valid(segments[s].second) && segments[s].second != segments[s].first)
            each(segments[s].second);
    });
    plate_index.build(n, fnd_plate_data ? fnd_plate_count : 0,
                      [&](int32_t p, auto each) { plate_points(p, each); });

    wave order(n);
    order.append(valid(fnd_node_order_start) ? fnd_node_order_start : 1);

    dof_status_text("Minimize the Bandwidth...");
    dof_progress_start(n / 3);
    for (int32_t p = 0; p < n && !order.full(); ++p) {
        if (p % 3 == 0) {
            dof_progress_step();
            if (progress().cancelled()) {
                std::free(fnd_node_order);
                fnd_node_order = nullptr;
                return;
            }
        }
        const int32_t c = p < order.placed ? fnd_node_order[p] : 0;
        if (c == 0)
            continue;
        for (int32_t i = segment_index.start[c]; i < segment_index.start[c + 1] && !order.full(); ++i) {
            beam_segment& segment = segments[segment_index.items[i]];
            if (segment.done)
                continue;
            order.append(c == segment.first ? segment.second : segment.first);
            segment.done = 1;
        }
        for (int32_t i = plate_index.start[c]; i < plate_index.start[c + 1] && !order.full(); ++i) {
            const int32_t row = plate_index.items[i];
            if (plate_done[row])
                continue;
            spread_from_plate(fnd_plate_data[row], c, order);
            plate_done[row] = 1;
        }
    }
    place_unreached(order);
    reverse_order(n);
}

}  // namespace
