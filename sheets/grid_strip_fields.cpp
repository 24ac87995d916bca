#include "sheets/grid_strip_fields.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/project_grid_settings.h"
#include "model/view_notices.h"
#include "platform/controls.h"

namespace {

enum strip_control : int {
    detach_model_box = 338,
    elevation_field = 339,
    first_start_label = 342,
    first_start_location = 343,
    first_increments = 344,
    second_start_label = 367,
    second_start_location = 368,
    second_increments = 369,
    a_to_z_button = 354,
    z_to_a_button = 355,
};

// Reads a number whatever the desktop locale; text that is no number reads as 0.
double read_number(const char* text)
{
    while (*text == ' ')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    const char* end = text + std::strlen(text);
    if (std::from_chars(text, end, value).ec != std::errc())
        return 0.0;
    return value;
}

void store_label(char* field, const char* text)
{
    set_padded_text(field, text, label_size - 1);
}

void store_increments(char* field, const char* text)
{
    std::snprintf(field, grid_increment_text_size, "%s", text);
}

}  // namespace

void commit_grid_strip_field(HWND control)
{
    const int id = GetDlgCtrlID(control);
    // The strip's number and label fields hold at most 99 characters, the increments 399.
    char text[400] = {};
    const bool increments = id == first_increments || id == second_increments;
    GetWindowText(control, text, increments ? 400 : 100);

    switch (id) {
    case detach_model_box:
        grid_detach_model = SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        break;
    case elevation_field:
        if (product_variant == 0)
            break;
        grid_elevation = read_number(text);
        grids_model_changed(1);
        break;
    case first_start_label:
        store_label(grid_start_labels[0], text);
        break;
    case second_start_label:
        store_label(grid_start_labels[1], text);
        break;
    case first_start_location:
        grid_start_locations[0] = read_number(text);
        break;
    case second_start_location:
        grid_start_locations[1] = read_number(text);
        break;
    case first_increments:
        store_increments(grid_generation_increments[0], text);
        break;
    case second_increments:
        store_increments(grid_generation_increments[1], text);
        break;
    case a_to_z_button:
    case z_to_a_button:
        if (SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            grid_label_order = id == a_to_z_button ? 1 : -1;
        break;
    default:
        break;
    }
}
