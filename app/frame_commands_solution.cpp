// Dispatch of the frame's solution, results, data-sheet and program-link commands.
#include "app/frame_commands_solution.h"

#include "analysis/frame_solution_state.h"
#include "app/frame_commands_solution_parts.h"
#include "app/main_frame.h"
#include "settings/product_identity.h"
#include "sheets/results_browser.h"
#include "sheets/spreadsheet_open.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t sheet_ids[] = {
    500,   502,   503,   504,   505,   506,   507,   508,   510,   511,   513,   514,   520,
    522,   523,   525,   526,   527,   529,   550,   560,   570,   572,   573,   574,   575,
    576,   577,   578,   610,   620,   621,   630,   635,   636,   637,   652,   653,   654,
    659,   660,   663,   668,   670,   676,   680,   681,   683,   684,   695,   696,   700,
    701,   702,   705,   709,   16500, 30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007,
    30008, 30009, 30011, 30012, 30014, 30016, 30040, 40110};

constexpr int32_t result_ids[] = {
    497,   499,   501,   509,   512,   521,   524,   591,   593,   913,   914,
    915,   12000, 12010, 12020, 12030, 12040, 12045, 12050, 12055, 12060, 12061,
    12062, 12065, 12080, 12095, 12120, 30116, 30122, 30128, 30140, 30146, 30160};

// Foundation result commands that open their own id.
constexpr int32_t fnd_result_ids[] = {
    30100, 30101, 30102, 30103, 30105, 30108, 30109, 30110, 30114, 30115, 30120, 30121, 30123,
    30126, 30127, 30129, 30131, 30132, 30133, 30134, 30135, 30141, 30142, 30161, 30162, 30163,
    30164, 30165, 30166};

// Frame-program result commands and the result that shows them after an envelope solution.
struct envelope_pair {
    int32_t id;
    int32_t envelope_id;
};
constexpr envelope_pair envelope_results[] = {
    {710, 880}, {730, 882}, {760, 883}, {770, 884}, {780, 885}, {790, 886},
    {798, 878}, {799, 879}, {805, 891}, {806, 892}, {807, 893}, {808, 808}, {809, 809}};

constexpr int32_t handler_ids[] = {196, 197, 198, 200, 203, 204, 206, 217, 222, 223, 224, 226,
                                   227, 261, 528, 1000, 1001, 1002, 1003, 3023, 3027, 3028};

template <size_t n>
bool listed(const int32_t (&ids)[n], int32_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void run_handler(HWND frame, int32_t id)
{
    switch (id) {
    case 197:  on_solve_command(frame); return;
    case 196:
    case 204:
    case 3023: run_frame_solution(frame, id); return;
    case 198:  on_dynamics_command(frame); return;
    case 200:  on_clear_results_command(); return;
    case 203:  on_member_detail_command(frame); return;
    case 206:  on_solve_again_command(); return;
    case 3027: on_design_footings_command(frame); return;
    case 3028: on_design_connections_command(); return;
    default:   on_link_command(frame, id); return;
    }
}

} // namespace

int32_t solution_command_group_of(int32_t id, int32_t* target)
{
    *target = id;
    if (listed(sheet_ids, id))
        return solution_group_sheet;
    if (id == 195) {
        *target = 507;
        return solution_group_sheet;
    }
    if (listed(result_ids, id) || listed(fnd_result_ids, id))
        return solution_group_result;
    if (id == 30104 || id == 30106 || id == 30107) {
        *target = 30104;
        return solution_group_result;
    }
    if (id == 720) {
        *target = 498;
        return solution_group_result;
    }
    for (const envelope_pair& pair : envelope_results) {
        if (pair.id == id) {
            if (envelope_solution_done)
                *target = pair.envelope_id;
            return solution_group_result;
        }
    }
    if (listed(handler_ids, id))
        return solution_group_handler;
    return solution_group_none;
}

int32_t solution_message(const char* text, const char* caption, UINT flags)
{
    HWND owner = product_context.main_window ? product_context.main_window : main_window;
    return MessageBox(owner, text, caption, flags);
}

int32_t on_solution_command(HWND frame, int32_t id, WPARAM, LPARAM, LRESULT* result)
{
    int32_t target = id;
    switch (solution_command_group_of(id, &target)) {
    case solution_group_sheet:
        open_spreadsheet(target, -1, -1, -1, -1);
        break;
    case solution_group_result:
        open_results_browser(target, -1, -1, -1, -1);
        break;
    case solution_group_handler:
        run_handler(frame, id);
        break;
    default:
        return 0;
    }
    if (result)
        *result = 0;
    return 1;
}
