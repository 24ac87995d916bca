#include "app/row_lookup.h"

#include "floor/column_stacks.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"

namespace {

bool column_matches(const floor_column& column, int32_t family)
{
    return family < 0 ? column.material_type != -family : column.material_type == family;
}

bool member_matches(const member_record& member, int32_t family, int32_t type_mask)
{
    if (member.material_type != family)
        return false;
    if (type_mask == 0)
        return true;
    // Member types run 0 to 4; anything else matches no bit.
    return member.tom >= 0 && member.tom <= 4 && (type_mask & (1 << member.tom)) != 0;
}

// Counts a table's rows against a match test: the row of the n-th match, or the position of a
// given row among the matches.
template <typename Matches>
int32_t nth_matching(int32_t count, int32_t n, Matches matches)
{
    if (n < 0)
        return -1;
    for (int32_t row = 0; row < count; ++row)
        if (matches(row) && n-- == 0)
            return row;
    return -1;
}

template <typename Matches>
int32_t position_among_matching(int32_t count, int32_t row, Matches matches)
{
    if (row < 0 || row >= count || !matches(row))
        return -1;
    int32_t position = 0;
    for (int32_t i = 0; i < row; ++i)
        if (matches(i))
            ++position;
    return position;
}

int32_t column_count_of(const floor_plan& floor)
{
    return floor.column_count < floor_column_capacity ? floor.column_count : floor_column_capacity;
}

int32_t beam_count_of(const floor_plan& floor)
{
    return floor.beam_count < floor_beam_capacity ? floor.beam_count : floor_beam_capacity;
}

int32_t member_rows()
{
    return bm_data ? member_count : 0;
}

} // namespace

int32_t nth_element_index(const floor_plan& floor, int32_t family, int32_t n)
{
    return nth_matching(column_count_of(floor), n,
                        [&](int32_t row) { return column_matches(floor.columns[row], family); });
}

int32_t floor_item_row_position(const floor_plan& floor, int32_t family, int32_t column)
{
    return position_among_matching(column_count_of(floor), column, [&](int32_t row) {
        return column_matches(floor.columns[row], family);
    });
}

int32_t nth_index_of(const floor_plan& floor, int32_t family, int32_t n)
{
    return nth_matching(beam_count_of(floor), n,
                        [&](int32_t row) { return floor.beams[row].material_type == family; });
}

int32_t floor_item_index(const floor_plan& floor, int32_t family, int32_t beam)
{
    return position_among_matching(beam_count_of(floor), beam, [&](int32_t row) {
        return floor.beams[row].material_type == family;
    });
}

int32_t nth_member_of_kind(int32_t family, int32_t n, int32_t type_mask)
{
    return nth_matching(member_rows(), n, [&](int32_t row) {
        return member_matches(bm_data[row], family, type_mask);
    });
}

int32_t member_row_position(int32_t family, int32_t member, int32_t type_mask)
{
    return position_among_matching(member_rows(), member, [&](int32_t row) {
        return member_matches(bm_data[row], family, type_mask);
    });
}

int32_t lookup_list_node(int32_t value, int32_t n)
{
    if (n < 0)
        return -1;
    int32_t position = 0;
    for (const column_stack& stack : column_stacks) {
        for (const column_segment& segment : stack.segments) {
            if (segment.key == value && n-- == 0)
                return position;
            ++position;
        }
    }
    return -1;
}
