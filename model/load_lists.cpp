#include "model/load_lists.h"

#include <cstdlib>

#include "core/alloc_failure.h"
#include "core/product_variant.h"

node_load_record* all_node_loads = nullptr;
node_load_record* cur_node_loads = nullptr;
node_load_record* all_transient_node_loads = nullptr;
node_load_record* cur_transient_node_loads = nullptr;
point_load_record* all_point_loads = nullptr;
point_load_record* cur_point_loads = nullptr;
dist_load_record* all_dist_loads = nullptr;
dist_load_record* cur_dist_loads = nullptr;
direct_dist_load_record* all_direct_dist_loads = nullptr;
direct_dist_load_record* cur_direct_dist_loads = nullptr;
surface_load_record* all_surface_loads = nullptr;
surface_load_record* cur_surface_loads = nullptr;
area_load_record* all_area_loads = nullptr;
area_load_record* cur_area_loads = nullptr;

int32_t cur_node_load_count = 0;
int32_t cur_transient_node_load_count = 0;
int32_t cur_point_load_count = 0;
int32_t cur_dist_load_count = 0;
int32_t cur_direct_dist_load_count = 0;
int32_t cur_surface_load_count = 0;
int32_t cur_area_load_count = 0;

int32_t cur_node_load_case = 1;
int32_t cur_point_load_case = 1;
int32_t cur_dist_load_case = 1;
int32_t cur_direct_dist_load_case = 1;
int32_t cur_surface_load_case = 1;
int32_t cur_area_load_case = 1;

fnd_point_load* cur_FNDpoint_loads = nullptr;
fnd_line_load* cur_FNDline_loads = nullptr;
fnd_area_load* cur_FNDarea_loads = nullptr;
int32_t cur_FNDpoint_load_count = 0;
int32_t cur_FNDline_load_count = 0;
int32_t cur_FNDarea_load_count = 0;
int32_t cur_point_load_category = 0;
int32_t cur_line_load_category = 0;
int32_t cur_area_load_category = 0;

namespace {

constexpr int32_t variant_2d = 1;
constexpr int32_t variant_foundation = 3;

// Copies the loads of the current category, in table order.
template <typename Load>
int32_t copy_category(const Load* table, int32_t table_count, int32_t category, Load* list)
{
    int32_t count = 0;
    for (int32_t i = 0; i < table_count; ++i)
        if (table[i].category == category)
            list[count++] = table[i];
    return count;
}

void load_foundation_lists(int32_t kind)
{
    if (kind == blc_point_loads || kind == 0)
        cur_FNDpoint_load_count = copy_category(fnd_point_loads, fnd_point_load_count,
                                                cur_point_load_category, cur_FNDpoint_loads);
    if (kind == blc_dist_loads || kind == 0)
        cur_FNDline_load_count = copy_category(fnd_line_loads, fnd_line_load_count,
                                               cur_line_load_category, cur_FNDline_loads);
    if (kind == blc_area_loads || kind == 0)
        cur_FNDarea_load_count = copy_category(fnd_area_loads, fnd_area_load_count,
                                               cur_area_load_category, cur_FNDarea_loads);
}

// Copies the loads of one case from its store. A case outside 1..1000, or counts that would
// reach past the store, give an empty or shortened list instead of reading outside it.
template <typename Load>
int32_t copy_case(const Load* store, int32_t slot, int32_t load_case, Load* list)
{
    if (!store || !list || load_case < 1 || load_case > basic_load_case_capacity)
        return 0;
    int64_t start = 0;
    for (int32_t c = 1; c < load_case; ++c)
        start += blc_load_counts[slot][c];
    int64_t count = blc_load_counts[slot][load_case];
    if (start < 0 || count <= 0 || start >= load_list_capacity)
        return 0;
    if (start + count > load_list_capacity)
        count = load_list_capacity - start;
    for (int64_t i = 0; i < count; ++i)
        list[i] = store[start + i];
    return static_cast<int32_t>(count);
}

void load_case_lists(int32_t kind)
{
    const bool all = kind == 0;
    if (all || kind == blc_joint_loads) {
        cur_node_load_count = copy_case(all_node_loads, blc_joint_loads, cur_node_load_case,
                                        cur_node_loads);
        cur_transient_node_load_count =
            copy_case(all_transient_node_loads, blc_transient_joint_loads, cur_node_load_case,
                      cur_transient_node_loads);
    }
    if (all || kind == blc_point_loads)
        cur_point_load_count = copy_case(all_point_loads, blc_point_loads, cur_point_load_case,
                                         cur_point_loads);
    if (all || kind == blc_dist_loads)
        cur_dist_load_count = copy_case(all_dist_loads, blc_dist_loads, cur_dist_load_case,
                                        cur_dist_loads);
    if (all || kind == blc_direct_dist_loads)
        cur_direct_dist_load_count = copy_case(all_direct_dist_loads, blc_direct_dist_loads,
                                               cur_direct_dist_load_case, cur_direct_dist_loads);
    const bool plates = product_variant != variant_2d;
    if (plates && (all || kind == blc_surface_loads))
        cur_surface_load_count = copy_case(all_surface_loads, blc_surface_loads,
                                           cur_surface_load_case, cur_surface_loads);
    if (plates && (all || kind == blc_area_loads))
        cur_area_load_count = copy_case(all_area_loads, blc_area_loads, cur_area_load_case,
                                        cur_area_loads);
}

}  // namespace

int32_t load_current_blc_loads(int32_t kind)
{
    if (product_variant == variant_foundation)
        load_foundation_lists(kind);
    else
        load_case_lists(kind);
    return 0;
}

namespace {

// The first allocation takes the full size without checking; when any list is missing, all of
// them are taken again at the fallback size, each checked.
template <typename Row>
void take_rows(Row*& list, int32_t rows)
{
    list = static_cast<Row*>(std::calloc(static_cast<size_t>(rows), sizeof(Row)));
}

template <typename Row>
void take_rows_checked(Row*& list, int32_t rows, const char* name)
{
    take_rows(list, rows);
    if (!list)
        alloc_failure_exit(name);
}

template <typename Row>
void release_rows(Row*& list)
{
    std::free(list);
    list = nullptr;
}

bool case_lists_allocated()
{
    return all_node_loads && cur_node_loads && all_transient_node_loads && cur_transient_node_loads &&
           all_point_loads && cur_point_loads && all_dist_loads && cur_dist_loads &&
           all_direct_dist_loads && cur_direct_dist_loads && all_surface_loads &&
           cur_surface_loads && all_area_loads && cur_area_loads;
}

void release_case_lists()
{
    release_rows(cur_node_loads);
    release_rows(all_node_loads);
    release_rows(cur_transient_node_loads);
    release_rows(all_transient_node_loads);
    release_rows(cur_point_loads);
    release_rows(all_point_loads);
    release_rows(cur_dist_loads);
    release_rows(all_dist_loads);
    release_rows(cur_direct_dist_loads);
    release_rows(all_direct_dist_loads);
    release_rows(cur_surface_loads);
    release_rows(all_surface_loads);
    release_rows(cur_area_loads);
    release_rows(all_area_loads);
}

void allocate_case_lists_full()
{
    const int32_t rows = load_list_capacity;
    take_rows(cur_node_loads, rows);
    take_rows(all_node_loads, rows);
    take_rows(cur_transient_node_loads, rows);
    take_rows(all_transient_node_loads, rows);
    take_rows(cur_point_loads, rows);
    take_rows(all_point_loads, rows);
    take_rows(cur_dist_loads, rows);
    take_rows(all_dist_loads, rows);
    take_rows(cur_surface_loads, rows);
    take_rows(all_surface_loads, rows);
    take_rows(cur_area_loads, rows);
    take_rows(all_area_loads, rows);
    take_rows(cur_direct_dist_loads, rows);
    take_rows(all_direct_dist_loads, rows);
}

void allocate_case_lists_fallback()
{
    const int32_t rows = load_list_capacity;
    take_rows_checked(cur_node_loads, rows, "cur_node_loads");
    take_rows_checked(all_node_loads, rows, "all_node_loads");
    take_rows_checked(cur_transient_node_loads, rows, "cur_transient_node_loads");
    take_rows_checked(all_transient_node_loads, rows, "all_transient_node_loads");
    take_rows_checked(cur_point_loads, rows, "cur_point_loads");
    take_rows_checked(all_point_loads, rows, "all_point_loads");
    take_rows_checked(cur_dist_loads, rows, "cur_dist_loads");
    take_rows_checked(all_dist_loads, rows, "all_dist_loads");
    take_rows_checked(cur_direct_dist_loads, rows, "cur_direct_dist_loads");
    take_rows_checked(all_direct_dist_loads, rows, "all_direct_dist_loads");
    take_rows_checked(cur_surface_loads, rows, "cur_surface_loads");
    take_rows_checked(all_surface_loads, rows, "all_surface_loads");
    take_rows_checked(cur_area_loads, rows, "cur_area_loads");
    take_rows_checked(all_area_loads, rows, "all_area_loads");
}

}  // namespace

void allocate_load_lists()
{
    if (!(cur_FNDpoint_loads && cur_FNDline_loads && cur_FNDarea_loads)) {
        release_rows(cur_FNDpoint_loads);
        release_rows(cur_FNDline_loads);
        release_rows(cur_FNDarea_loads);
        take_rows_checked(cur_FNDpoint_loads, cur_fnd_point_load_rows, "cur_FNDpoint_loads");
        take_rows_checked(cur_FNDline_loads, cur_fnd_line_load_rows, "cur_FNDline_loads");
        take_rows_checked(cur_FNDarea_loads, cur_fnd_area_load_rows, "cur_FNDarea_loads");
    }
    if (case_lists_allocated())
        return;
    load_list_capacity = load_list_full_capacity;
    allocate_case_lists_full();
    if (case_lists_allocated())
        return;
    release_case_lists();
    load_list_capacity = load_list_fallback_capacity;
    allocate_case_lists_fallback();
}

void reset_load_lists()
{
    cur_node_load_count = 0;
    cur_transient_node_load_count = 0;
    cur_point_load_count = 0;
    cur_dist_load_count = 0;
    cur_direct_dist_load_count = 0;
    cur_surface_load_count = 0;
    cur_area_load_count = 0;
    cur_node_load_case = 1;
    cur_point_load_case = 1;
    cur_dist_load_case = 1;
    cur_direct_dist_load_case = 1;
    cur_surface_load_case = 1;
    cur_area_load_case = 1;
    cur_FNDpoint_load_count = 0;
    cur_FNDline_load_count = 0;
    cur_FNDarea_load_count = 0;
    cur_point_load_category = 0;
    cur_line_load_category = 0;
    cur_area_load_category = 0;
}
