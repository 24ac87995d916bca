#include "app/toolbar_buttons.h"

#include "app/main_frame.h"
#include "core/product_variant.h"

#include <cstring>
#include <iterator>

TBBUTTON fnd_main_buttons[fnd_main_button_count];
TBBUTTON floor_main_buttons[floor_main_button_count];
TBBUTTON frame_main_buttons[frame_main_button_count];
TBBUTTON context_buttons[context_table_count][context_table_size];
int32_t context_button_counts[context_table_count];
TBBUTTON frame_tool_buttons[frame_tool_button_count];
TBBUTTON floor_tool_buttons[floor_tool_button_count];
TBBUTTON fnd_tool_buttons[fnd_tool_button_count];

namespace {

constexpr int32_t S = -1;         // a separator in the command lists below
constexpr int32_t indeterminate = 182;  // the one main-toolbar button shown indeterminate

// Picture of each main-toolbar command in bitmap 817.
struct main_picture {
    int32_t command;
    int32_t bitmap;
};
constexpr main_picture main_pictures[] = {
    {100, 0},   {101, 1},   {103, 2},   {132, 3},   {105, 4},   {5006, 5},  {5005, 33}, {160, 6},
    {170, 7},   {185, 8},   {219, 28},  {701, 29},  {4256, 9},  {161, 9},   {180, 10},  {181, 11},
    {190, 12},  {700, 18},  {696, 19},  {695, 19},  {507, 19},  {197, 20},  {182, 21},  {200, 22},
    {140, 23},  {205, 24},  {4204, 25}, {4205, 26}, {207, 27},  {4250, 30}, {4253, 31}, {194, 34},
};

int32_t main_picture_of(int32_t command)
{
    for (const main_picture& p : main_pictures)
        if (p.command == command)
            return p.bitmap;
    return 0;
}

constexpr int32_t fnd_main[] = {100, 101, 103, S, 132, S, 105, S, 5006, 5005, S, 160, 170, S, 219, 701, S,
                                4256, 180, 181, S, 190, S, 696, S, 197, S, 182, S, 200, S, 4204, 4205, S, 140};
constexpr int32_t floor_main[] = {100, 101, 103, S, 132, S, 105, S, 5006, 5005, S, 160, 170, S, 185, 219, 701,
                                  S, 4250, 4253, S, 180, 181, S, 190, S, 695, S, 197, 194, S, 182, S, 200, S,
                                  4204, 4205, S, 140};
constexpr int32_t frame3d_main[] = {100, 101, 103, S, 132, S, 105, S, 5006, 5005, S, 160, 170, S, 185, 205,
                                    207, S, 219, 701, 161, S, 180, 181, S, 190, S, 700, 507, S, 197, S, 182, S,
                                    200, S, 4204, 4205, 140, S};
// The last entry stays the plain command-0 button of the initial fill.
constexpr int32_t frame2d_main[] = {100, 101, 103, S, 132, S, 105, S, 5006, 5005, S, 160, 170, S, 185, 205,
                                    207, S, 219, 161, S, 180, 181, S, 190, S, 700, 507, S, 197, S, 182, S,
                                    200, S, 4204, 4205, S, 140};
static_assert(std::size(fnd_main) == fnd_main_button_count);
static_assert(std::size(floor_main) == floor_main_button_count);
static_assert(std::size(frame3d_main) == frame_main_button_count);
static_assert(std::size(frame2d_main) == frame_main_button_count - 1);

struct command_list {
    const int32_t* commands;
    int32_t count;
};
#define LIST(...) []() { static constexpr int32_t l[] = {__VA_ARGS__}; return command_list{l, (int32_t)std::size(l)}; }()

// Tables A to P.
const command_list context_lists[context_table_count] = {
    LIST(5000, 5001, 5002, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5022, S, 5020),
    LIST(5000, 5001, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5004, S, 5021, 5014, S, 5024, S, 5025, 5031, S, 5020),
    LIST(5000, 5001, 5002, S, 5004, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5000, 5001, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, S, 5020),
    LIST(5008, 5010, S, 5021, 5014, S, 5028, S, 5029, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5032, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5004, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5001, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5026, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5022, S, 5020, S, 5062),
    LIST(5001, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5502, S, 5018, S, 5020),
    LIST(5000, 5001, 5002, S, 5004, 5024, S, 5008, 5010, S, 5021, 5012, 5014, S, 5055, S, 5018, S, 5020),
    LIST(5001, S, 5008, 5010, S, 5021, 5012, 5014, S, 5018, S, 5020),
    LIST(5700, 5702, 5704, 5706, S, 5701, 5703, 5705, 5707, S, 5708, S, 5709, S, 5712, S, 5710, 5711),
};

constexpr int32_t frame_tools[] = {3602, 3608, 3598, 3628, 3613, 3614, 3605, 3606, 3623, 3610, 3597, S, 3615,
                                   3616, 3617, 3618, 3619, 3620, 4397, 3621, S, 3622, S, 3600, 3601, 3624};
constexpr int32_t floor_tools[] = {4310, 4311, 4314, 4315, 16612, 4362, 4321, 4372, 4322, 4323,
                                   4324, S, 4393, 4396, 4325, S, 3600, 3601, 3624};
constexpr int32_t fnd_tools[] = {4301, 4256, 4303, 4302, 18015, 4304, 4306, 18008, 18009, 18010, 18007,
                                 3600, 3601, 3624};
static_assert(std::size(frame_tools) == frame_tool_button_count);
static_assert(std::size(floor_tools) == floor_tool_button_count);
static_assert(std::size(fnd_tools) == fnd_tool_button_count);

void fill_plain(TBBUTTON* table, int32_t size)
{
    for (int32_t i = 0; i < size; ++i) {
        std::memset(&table[i], 0, sizeof table[i]);
        table[i].fsState = TBSTATE_ENABLED;
        table[i].fsStyle = TBSTYLE_BUTTON;
    }
}

void put_separator(TBBUTTON& button)
{
    button.idCommand = 0;
    button.iBitmap = 0;
    button.fsStyle = TBSTYLE_SEP;
}

void write_main(TBBUTTON* table, const int32_t* commands, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (commands[i] == S) {
            put_separator(table[i]);
            continue;
        }
        table[i].idCommand = commands[i];
        table[i].iBitmap = main_picture_of(commands[i]);
        if (commands[i] == indeterminate)
            table[i].fsState = TBSTATE_INDETERMINATE;
    }
}

// Tables whose pictures follow the buttons in order.
void write_in_order(TBBUTTON* table, const int32_t* commands, int32_t count)
{
    int32_t picture = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (commands[i] == S) {
            put_separator(table[i]);
            continue;
        }
        table[i].idCommand = commands[i];
        table[i].iBitmap = picture++;
    }
}

// Context toolbar ids per table A to P.
struct context_use {
    int32_t toolbar_id;
    int32_t table;
};
constexpr context_use context_uses[] = {
    {840, 0}, {850, 0}, {852, 0}, {851, 1}, {853, 1}, {907, 1}, {854, 2}, {856, 3}, {857, 3}, {858, 4},
    {859, 5}, {860, 6}, {861, 7}, {862, 8}, {865, 9}, {869, 10}, {848, 11}, {870, 12}, {811, 13},
    {905, 14}, {845, 15},
};

}  // namespace

void init_toolbar_buttons()
{
    fill_plain(fnd_main_buttons, fnd_main_button_count);
    fill_plain(floor_main_buttons, floor_main_button_count);
    fill_plain(frame_main_buttons, frame_main_button_count);
    write_main(fnd_main_buttons, fnd_main, fnd_main_button_count);
    write_main(floor_main_buttons, floor_main, floor_main_button_count);
    if (product_variant == 1)
        write_main(frame_main_buttons, frame2d_main, (int32_t)std::size(frame2d_main));
    else
        write_main(frame_main_buttons, frame3d_main, (int32_t)std::size(frame3d_main));

    for (int32_t t = 0; t < context_table_count; ++t) {
        fill_plain(context_buttons[t], context_table_size);
        write_in_order(context_buttons[t], context_lists[t].commands, context_lists[t].count);
        context_button_counts[t] = context_lists[t].count;
    }
    fill_plain(frame_tool_buttons, frame_tool_button_count);
    fill_plain(floor_tool_buttons, floor_tool_button_count);
    fill_plain(fnd_tool_buttons, fnd_tool_button_count);
    write_in_order(frame_tool_buttons, frame_tools, frame_tool_button_count);
    write_in_order(floor_tool_buttons, floor_tools, floor_tool_button_count);
    write_in_order(fnd_tool_buttons, fnd_tools, fnd_tool_button_count);
}

const TBBUTTON* main_toolbar_buttons(int32_t* count)
{
    if (product_variant == 3) {
        *count = fnd_main_button_count;
        return fnd_main_buttons;
    }
    if (product_variant == 0) {
        *count = floor_main_button_count;
        return floor_main_buttons;
    }
    *count = frame_main_button_count;
    return frame_main_buttons;
}

int32_t context_table_of(int32_t toolbar_id)
{
    for (const context_use& use : context_uses)
        if (use.toolbar_id == toolbar_id)
            return use.table;
    return -1;
}

// ---------------------------------------------------------------------------------------------
namespace {

constexpr int32_t B = TBSTYLE_BUTTON;
constexpr int32_t D = TBSTYLE_DROPDOWN;
#define SEP {0, TBSTYLE_SEP, ""}

const view_toolbar_button fnd_view_buttons[] = {
    {5601, B, "Plot Options"}, SEP,
    {5602, B, "Plus X Rotate"}, {5603, B, "Minus X Rotate"}, {5604, B, "Plus Y Rotate"},
    {5605, B, "Minus Y Rotate"}, {5606, B, "Plus Z Rotate"}, {5607, B, "Minus Z Rotate"},
    {5608, B, "View ISO"}, {5610, B, "View XZ"}, SEP,
    {5612, B, "Zoom In"}, {5613, B, "Zoom Out"}, {5614, B, "Zoom Box"}, SEP,
    {5617, B, "Full View"}, SEP,
    {5618, B, "Graphic Edit"}, {5624, B, "Save View"}, SEP,
    {221, B, "Clone View"}, SEP,
    {5623, B, "Loads"}, {load_combo_placeholder, B, "Load combox"}, {5628, B, "Load Group"}, SEP,
    {5622, B, "Render"}, {5620, B, "Node Label"}, {5646, B, "Beam Label"}, {38005, D, "Member Color"},
    {5630, B, "Plate Label"}, {38011, D, "Plate Force Contour"}, {38027, D, "Design Strip"},
    {38037, D, "Show Pile Caps"}, {38030, D, "Soil Region"}, {38017, D, "Deflection"}, {5619, B, "Axes"},
    {38032, B, "Distance"},
    // Offered by the customize dialog only.
    {5632, B, "Background"}, {5638, B, "Grid"}, {38025, B, "Pedestal"}, {38001, B, "Footings"},
    {38002, D, "Reactions"}, {38026, D, "Design Strip Rebar"}, {38028, D, "Auto Cut"},
    {38029, D, "Design Cut"}, {38031, D, "Design Strip Diagram"}, {38034, B, "Set as Default"},
    {38036, D, "Show Piles"},
};
static_assert(std::size(fnd_view_buttons) == 49);

struct dropdown_menu {
    int32_t command;
    const char* floor;  // per program; null: the program has no menu for the button
    const char* frame2d;
    const char* frame3d;
    const char* fnd;
};
#define ALL(name) name, name, name, name
const dropdown_menu dropdown_menus[] = {
    {5629, ALL("TBBTN_MEMBER_IJ_POPUP_MENU")},
    {5631, ALL("TBBTN_DIAPHRAGM_POPUP_MENU")},
    {5639, ALL("TBBTN_KZ_MEMBER_IJ_POPUP_MENU")},
    {38002, "TBBTN_REACTIONS_POPUP_MENU", "TBBTN_REACTIONS_POPUP_MENU", "TBBTN_REACTIONS_POPUP_MENU",
     "TBBTN_FDN_REACTIONS_POPUP_MENU"},
    {38003, "TBBTN_KZ_MEMBER_LABEL_INPUT_POPUP_MENU", "TBBTN_MEMBER_LABEL_INPUT_POPUP_MENU",
     "TBBTN_MEMBER_LABEL_INPUT_POPUP_MENU", nullptr},
    {38004, ALL("TBBTN_MEMBER_LABEL_DESIGN_POPUP_MENU")},
    {38005, nullptr, "TBBTN_MEMBER_COLOR_POPUP_MENU", "TBBTN_MEMBER_COLOR_POPUP_MENU",
     "TBBTN_FND_MEMBER_COLOR_POPUP_MENU"},
    {38009, "TBBTN_KZ_MEMBER_RESULTS_POPUP_MENU", "TBBTN_MEMBER_RESULTS_POPUP_MENU",
     "TBBTN_MEMBER_RESULTS_POPUP_MENU", nullptr},
    {38010, ALL("TBBTN_PLATE_PROPERTY_POPUP_MENU")},
    {38011, nullptr, "TBBTN_PLATE_FORCE_CONTOUR_POPUP_MENU", "TBBTN_PLATE_FORCE_CONTOUR_POPUP_MENU",
     "TBBTN_FND_PLATE_FORCE_CONTOUR_POPUP_MENU"},
    {38012, ALL("TBBTN_PLATE_STRESS_CONTOUR_POPUP_MENU")},
    {38013, ALL("TBBTN_WALL_LABEL_POPUP_MENU")},
    {38015, ALL("TBBTN_WALL_RESULTS_POPUP_MENU")},
    {38016, ALL("TBBTN_SOLID_STRESS_POPUP_MENU")},
    {38017, ALL("TBBTN_DEFLECTION_POPUP_MENU")},
    {38018, ALL("TBBTN_KZ_MEMBER_VIBRATION_POPUP_MENU")},
    {38019, ALL("TBBTN_KZ_SLAB_EDGE_POPUP_MENU")},
    {38020, ALL("TBBTN_KZ_SLAB_DECK_POPUP_MENU")},
    {38021, ALL("TBBTN_KZ_COLUMN_LABEL_POPUP_MENU")},
    {38022, ALL("TBBTN_KZ_WALL_PROP_POPUP_MENU")},
    {38023, ALL("TBBTN_KZ_LOAD_TYPE_POPUP_MENU")},
    {38024, ALL("TBBTN_KZ_LOAD_DECK_POPUP_MENU")},
    {38026, ALL("TBBTN_FND_REBAR_POPUP_MENU")},
    {38027, ALL("TBBTN_FND_DESIGNSTRIP_LABEL_POPUP_MENU")},
    {38028, ALL("TBBTN_FND_DESIGNCUT_AUTO_POPUP_MENU")},
    {38029, ALL("TBBTN_FND_DESIGNSCUT_LABEL_POPUP_MENU")},
    {38030, ALL("TBBTN_FND_SOIL_REGION_POPUP_MENU")},
    {38031, ALL("TBBTN_FND_DESIGNSTRIP_DIAGRAMS_POPUP_MENU")},
    {38033, ALL("TBBTN_KZ_COLUMN_RESULT_POPUP_MENU")},
    {38035, ALL("TBBTN_KZ_ANOTHER_FLOOR_POPUP_MENU")},
    {38036, nullptr, nullptr, nullptr, "TBBTN_FND_PILESPOILE_POPUP_MENU"},
    {38037, nullptr, nullptr, nullptr, "TBBTN_FND_PILECAPS_POPUP_MENU"},
};

}  // namespace

view_toolbar_list view_toolbar_buttons()
{
    switch (product_variant) {
    case 3:
        return {fnd_view_buttons, (int32_t)std::size(fnd_view_buttons), 38, 8837};
    case 0:
        return {nullptr, 0, 0, 8836};
    default:
        return {nullptr, 0, 0, 8835};
    }
}

TBBUTTON view_toolbar_button_at(const view_toolbar_list& list, int32_t index)
{
    TBBUTTON button = {};
    const view_toolbar_button& entry = list.buttons[index];
    button.idCommand = entry.command;
    button.fsStyle = (BYTE)entry.style;
    button.fsState = TBSTATE_ENABLED;
    button.iBitmap = entry.style == TBSTYLE_SEP ? 0 : index;
    if (entry.command == 5631 && product_variant == 2 && attached_to_floor)
        button.fsStyle = TBSTYLE_DROPDOWN;
    return button;
}

const char* dropdown_menu_name(int32_t command)
{
    for (const dropdown_menu& menu : dropdown_menus) {
        if (menu.command != command)
            continue;
        switch (product_variant) {
        case 0: return menu.floor;
        case 1: return menu.frame2d;
        case 2: return menu.frame3d;
        default: return menu.fnd;
        }
    }
    return nullptr;
}
