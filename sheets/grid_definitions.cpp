#include "sheets/grid_definitions.h"

#include <algorithm>
#include <map>

#include "sheets/grid_tabs.h"
#include "sheets/sheet_cells.h"

namespace {

// Every table id that has a spreadsheet definition.
const int32_t table_ids[] = {
    530, 531, 532, 533, 534, 535, 540, 541, 542, 543, 544, 550, 560, 570, 571, 575, 580, 581, 582, 583, 584,
    586, 587, 588, 589, 590, 598, 599, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613,
    614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 626, 627, 628, 630, 635, 636, 637, 640, 641,
    642, 650, 651, 652, 653, 654, 655, 656, 659, 660, 661, 662, 664, 665, 669, 670, 671, 672, 673, 674, 676,
    677, 678, 679, 680, 681, 682, 683, 685, 686, 687, 688, 689, 690, 691, 692, 693, 694, 696, 697, 698, 700,
    702, 703, 704, 706, 707, 708, 709, 811, 812, 16500, 30000, 30001, 30002, 30003, 30004, 30005, 30006,
    30007, 30008, 30009, 30010, 30011, 30012, 30013, 30014, 30015, 30016, 30017, 30018, 30019, 30030, 30031,
    30032, 30033, 30034, 30040, 30124, 30125,
};
constexpr int32_t table_id_count = sizeof table_ids / sizeof table_ids[0];

// The one sheet whose column set follows a setting (the concrete design code picks the short or
// the full layout): a refresh of all sheets rebuilds it whole.
constexpr int32_t concrete_column_parameters_table = 587;
static_assert(table_id_count == 143);

// A map keeps each definition at one address while others are added.
std::map<int32_t, grid_def> definitions;

} // namespace

grid_def* grid_definition_of(int32_t table_id)
{
    auto found = definitions.find(table_id);
    if (found != definitions.end())
        return &found->second;
    if (!std::binary_search(table_ids, table_ids + table_id_count, table_id))
        return nullptr;
    grid_def& def = definitions.emplace(table_id, grid_def{}).first->second;
    def.win_x = def.win_y = def.win_w = def.win_h = grid_unset_position;
    def.tab_group = -1;
    def.floor_index = 0;
    input_grid_def(table_id, &def);
    def.variable_columns = table_id == concrete_column_parameters_table ? 1 : 0;
    return &def;
}

const int32_t* grid_table_ids(int32_t* count)
{
    *count = table_id_count;
    return table_ids;
}

bool is_per_floor_sheet(int32_t table_id)
{
    switch (table_id) {
    case 642: case 661: case 662: case 664: case 665: case 669: case 670: case 671: case 672: case 673:
    case 674: case 676: case 677: case 678: case 679: case 698: case 702:
        return true;
    }
    return false;
}

void clear_grid_definitions()
{
    definitions.clear();
    clear_grid_tab_defs();
}
