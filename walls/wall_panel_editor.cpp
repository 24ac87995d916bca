#include "walls/wall_panel_editor.h"

#include <deque>
#include <map>
#include <new>

#include "core/alloc_failure.h"

namespace {

struct panel_parts {
    std::deque<wall_region> regions;
    std::deque<wall_lintel> lintels;  // a deque keeps returned lintels in place
    std::deque<wall_bc_code> codes;
    std::deque<wall_wood_strap> straps;
};

std::map<int32_t, panel_parts> parts_by_panel;

bool valid_panel_row(int32_t row)
{
    return row >= 0 && row < wall_panel_capacity;
}

}  // namespace

void append_wall_region(const wall_region* region, int32_t panel_row, int32_t value)
{
    (void)value;
    if (!region || !valid_panel_row(panel_row))
        return;
    try {
        parts_by_panel[panel_row].regions.push_back(*region);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("wall region");
    }
    if (wallPanel)
        ++wallPanel[panel_row].region_count;
}

wall_lintel* append_wall_lintel(const wall_lintel* lintel, int32_t panel_row)
{
    if (!lintel || !valid_panel_row(panel_row))
        return nullptr;
    try {
        auto& lintels = parts_by_panel[panel_row].lintels;
        lintels.push_back(*lintel);
        return &lintels.back();
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("wall lintel");
    }
}

namespace {

template <class Part>
void append_part(std::deque<Part> panel_parts::*list, const Part* part, int32_t panel_row, int32_t wall_panel_record::*count)
{
    if (!part || !valid_panel_row(panel_row))
        return;
    try {
        (parts_by_panel[panel_row].*list).push_back(*part);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("wall panel list");
    }
    if (wallPanel)
        ++(wallPanel[panel_row].*count);
}

template <class Part>
void delete_parts(std::deque<Part> panel_parts::*list, int32_t panel_row, int32_t wall_panel_record::*count)
{
    if (!valid_panel_row(panel_row))
        return;
    auto found = parts_by_panel.find(panel_row);
    if (found != parts_by_panel.end())
        (found->second.*list).clear();
    if (wallPanel)
        wallPanel[panel_row].*count = 0;
}

}  // namespace

void append_wall_bc(const wall_bc_code* code, int32_t panel_row)
{
    append_part(&panel_parts::codes, code, panel_row, &wall_panel_record::bc_count);
}

void append_wood_strap(const wall_wood_strap* strap, int32_t panel_row)
{
    append_part(&panel_parts::straps, strap, panel_row, &wall_panel_record::wood_strap_count);
}

void wall_panel_delete_all_bcs(int32_t panel_row)
{
    delete_parts(&panel_parts::codes, panel_row, &wall_panel_record::bc_count);
}

void wall_panel_delete_all_straps(int32_t panel_row)
{
    delete_parts(&panel_parts::straps, panel_row, &wall_panel_record::wood_strap_count);
}

namespace {

template <class Part>
const Part* part_at(const std::deque<Part>& parts, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= parts.size())
        return nullptr;
    return &parts[static_cast<size_t>(index)];
}

}  // namespace

const wall_region* wall_panel_region(int32_t panel_row, int32_t index)
{
    auto found = parts_by_panel.find(panel_row);
    return found == parts_by_panel.end() ? nullptr : part_at(found->second.regions, index);
}

const wall_lintel* wall_panel_lintel(int32_t panel_row, int32_t index)
{
    auto found = parts_by_panel.find(panel_row);
    return found == parts_by_panel.end() ? nullptr : part_at(found->second.lintels, index);
}

void clear_wall_panel_parts()
{
    parts_by_panel.clear();
}
