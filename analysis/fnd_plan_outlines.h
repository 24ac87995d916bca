// Plan outlines of foundation items as working polygons, and the item under a plan point.
// A plan point is (x, z): the first and second stored coordinates of a point (global Z, X).
#pragma once

#include <cstdint>

struct polygon_record;

constexpr int32_t plan_item_slab = 1;
constexpr int32_t plan_item_soil_region = 2;
constexpr int32_t plan_item_area_load = 3;
constexpr int32_t plan_item_footing = 4;
constexpr int32_t plan_item_strip = 5;
constexpr int32_t plan_item_pile_cap = 6;
constexpr int32_t plan_item_retaining_wall = 7;

// Which items of a kind are built.
constexpr int32_t plan_filter_all = 0;
constexpr int32_t plan_filter_row = 1;          // only the item of the given 0-based row
constexpr int32_t plan_filter_shown = 2;        // view flag lacks value 2
constexpr int32_t plan_filter_selected = 3;     // view flag lacks value 2 and has value 1

// What the current model view shows and selects, for the shown and selected filters and for the
// area loads: an item's flags (mark 1 selected, mark 2 hidden; null: every item selected), the
// points' selection (null: all) and the load category shown.
struct plan_view_flags {
    const uint8_t* slab = nullptr;
    const uint8_t* soil_region = nullptr;
    const uint8_t* strip = nullptr;
    const uint8_t* retaining_wall = nullptr;
    const uint8_t* joint_selection = nullptr;
    int32_t shown_category = 0;
};
// Fills `flags` from the current view and answers true, or answers false with no view open. The
// views install it at start-up; null reads as no view.
extern bool (*current_plan_view)(plan_view_flags* flags);

// A chain of polygons, one per qualifying item of `kind`, each ring clockwise (negative signed
// area); the caller frees it with free_polygon_list. Slabs, soil regions, area loads, strips and
// walls run from the last row down; footings and pile caps in support order and ignore the
// filter. *count_out gets the number of qualifying items (0 for area loads with filter 1).
polygon_record* calc_soil(int32_t kind, int32_t* count_out, int32_t row, int32_t filter);

// 1-based number of the item of `kind` whose outline holds (x, z), an edge counting as inside,
// counted from the end of the chain (the row number for filter 0 of the row-based kinds): where
// outlines overlap the highest row wins. -1 when none.
int32_t find_plan_item_at(int32_t kind, double x, double z, int32_t filter);

// While one is alive, find_plan_item_at builds the outlines of each kind once (filter 0 only) and
// tests every later point against them: for a step that looks up every point of a mesh whose
// plan items do not change while it runs. The outermost scope lets the outlines go.
class plan_item_lookup_scope {
public:
    plan_item_lookup_scope();
    ~plan_item_lookup_scope();
    plan_item_lookup_scope(const plan_item_lookup_scope&) = delete;
    plan_item_lookup_scope& operator=(const plan_item_lookup_scope&) = delete;
};
