// Which sheet definitions a refresh of all sheets rebuilds whole: only the concrete column design
// parameters (587), whose column set follows the concrete design code.
#include <gtest/gtest.h>

#include <string>

#include "sheets/grid_definitions.h"
#include "view/grid_refresh.h"

namespace {

TEST(GridDefinitions, OnlyTheConcreteColumnSheetIsRebuiltWholeOnARefresh)
{
    clear_grid_definitions();
    int32_t count = 0;
    const int32_t* ids = grid_table_ids(&count);
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(grid_definition_of(ids[i])->variable_columns, ids[i] == 587 ? 1 : 0) << ids[i];

    // A refresh rebuilds 587's whole definition; the others only get their unit headers again.
    grid_def* column_sheet = grid_definition_of(587);
    grid_def* beam_sheet = grid_definition_of(586);
    const int32_t column_titles = column_sheet->col_count, beam_titles = beam_sheet->col_count;
    column_sheet->col_count = beam_sheet->col_count = 37;
    const std::string column_title = column_sheet->sheet_title;
    column_sheet->sheet_title[0] = beam_sheet->sheet_title[0] = '#';
    refresh_all_grids(1);
    EXPECT_EQ(column_sheet->col_count, column_titles);
    EXPECT_EQ(column_sheet->sheet_title, column_title);
    EXPECT_EQ(beam_sheet->col_count, 37);
    EXPECT_EQ(beam_sheet->sheet_title[0], '#');
    beam_sheet->col_count = beam_titles;
    clear_grid_definitions();
}

}  // namespace
