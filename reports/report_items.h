// The report items of each program: the sections a report can print (an input spreadsheet, a
// result table or a block of its own), the table each prints, and the built-in named reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct report_item {
    const char* name;        // printed without trailing blanks
    int32_t id;              // -1 ends a table
    int32_t width;           // stored width of the blank-padded name
    int32_t kind;            // 1 input, 0 output
    int32_t table;           // -1 a block of the report tables, -2 chosen by the steel code
    int32_t envelope_table;  // frame programs with envelope results; -1 the same table
};

// Marker ids of the report item list.
constexpr int32_t report_title_three_lines = 7580;
constexpr int32_t report_title_one_line = 7581;
constexpr int32_t report_title_none = 7515;
constexpr int32_t report_footer_marker = 7582;
constexpr int32_t global_parameters_block = 160;

// The item table of a product variant (0 floor, 1 and 2 frame, 3 foundation), ended by id -1.
const report_item* report_item_table(int32_t variant);
// The number of items of that table.
int32_t report_item_count(int32_t variant);
// The table an item prints in the running program: -1 a block of the frame report tables, 0 an
// id the program does not map.
int32_t report_item_sheet(int32_t item_id);

struct named_report {
    std::string name;
    std::vector<int32_t> items;
};
// The four built-in named reports of a program: "All Input", "All Output", "All Input and
// Output" and "None", holding only ids of the program's item table.
std::vector<named_report> builtin_named_reports(int32_t variant);

// The current report: item ids between a title block marker and the footer marker.
extern std::vector<int32_t> report_item_list;
