#include "view/saved_views.h"

#include <cstddef>
#include <cstring>

#include "analysis/frame_solution_state.h"
#include "files/fnd_results_file.h"
#include "files/fnd_saved_views.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "results/solution_flags.h"
#include "view/state_descriptions.h"
#include "view/view_record.h"

char view_description_buffer[400];

// The record as the model file holds it: 24 ints at 0, 37 doubles at 96, the 120 plot-option
// slots at 392, 872 bytes in all.
static_assert(offsetof(fnd_saved_view, ints) == 0);
static_assert(offsetof(fnd_saved_view, reals) == 96);
static_assert(offsetof(fnd_saved_view, plot_options) == 392);
static_assert(sizeof(fnd_saved_view) == 872);
static_assert(sizeof(display_options_block) == plot_option_count * sizeof(int32_t));
static_assert(saved_view_desc_size == state_description_size);

namespace {

constexpr int32_t mass_case_count = 5;
constexpr int32_t first_animation_entry = 5;  // frames are stored as list position + 5

// One routine for both directions keeps save and retrieve field for field alike.
struct field_copy {
    bool to_record;
    void operator()(int32_t& slot, int32_t& field) const
    {
        if (to_record)
            slot = field;
        else
            field = slot;
    }
    void operator()(int32_t& slot, COLORREF& field) const
    {
        if (to_record)
            slot = static_cast<int32_t>(field);
        else
            field = static_cast<COLORREF>(slot);
    }
    void operator()(double& slot, double& field) const
    {
        if (to_record)
            slot = field;
        else
            field = slot;
    }
};

// The fields every program saves; the frame-only ones (int 11, 21, 22, doubles 33, 34) are not
// the foundation program's.
void exchange(view_record& v, fnd_saved_view& r, field_copy copy)
{
    int32_t* n = r.ints;
    copy(n[0], v.orthographic);
    copy(n[1], v.extent_pixel_x);
    copy(n[2], v.extent_pixel_y);
    copy(n[3], v.origin_pixel_x);
    copy(n[4], v.origin_pixel_y);
    copy(n[5], v.axes_corner);
    copy(n[6], v.blit_x);
    copy(n[7], v.blit_y);
    copy(n[8], v.results_list_mode);
    copy(n[9], v.saved_view_flag_a);
    copy(n[10], v.saved_view_flag_b);
    copy(n[12], v.mode_number);
    copy(n[13], v.mode_kind);
    copy(n[14], v.diagram_scale);
    copy(n[15], v.reaction_scale);
    copy(n[16], v.reaction_decimals);
    copy(n[17], v.results_combination);
    copy(n[18], v.anim_frames);
    copy(n[19], v.floor_index);
    copy(n[20], v.plate_color);
    copy(n[23], v.grid_line_color);

    double* d = r.reals;
    double* const fields[] = {
        &v.view_dir_x, &v.view_dir_y, &v.view_dir_z, &v.view_angle_x, &v.view_angle_y, &v.view_angle_z,
        &v.elev_sin, &v.elev_cos, &v.azim_sin, &v.azim_cos, &v.upright_cos, &v.upright_sin, &v.upright_angle,
        &v.roll_cos, &v.roll_sin, &v.roll_angle, &v.rotation_increment, &v.eye_distance, &v.eye_distance_max,
        &v.eye_distance_min, &v.pan_x, &v.pan_y, &v.scale, &v.fit_scale, &v.extent_x_max, &v.extent_x_min,
        &v.extent_y_max, &v.extent_y_min, &v.extent_depth_max, &v.extent_depth_min, &v.deflection_scale,
        &v.contour_max, &v.contour_min};
    static_assert(sizeof fields / sizeof fields[0] == 33);
    for (int32_t i = 0; i < 33; ++i)
        copy(d[i], *fields[i]);
    copy(d[35], v.pullback_distance);
    copy(d[36], v.zoom_ratio);

    if (copy.to_record)
        std::memcpy(r.plot_options, &v.display_options, sizeof r.plot_options);
    else
        std::memcpy(&v.display_options, r.plot_options, sizeof r.plot_options);
}

void keep_in_range(int32_t& value, int32_t low, int32_t high, int32_t first)
{
    if (value < low || value > high)
        value = first;
}

void store_from_view(int32_t k)
{
    init_fnd_saved_view(fnd_saved_views[k]);
    capture_saved_view(*current_view, fnd_saved_views[k]);
}

void recall_into_view(int32_t k)
{
    restore_saved_view(*current_view, fnd_saved_views[k]);
}

const description_list view_list = {
    saved_views_list, retrieve_view_button, save_view_button, delete_view_button,
    274, fnd_saved_view_limit,
    "There is a maximum of %d saved views.\nYou need to first delete one or more of the\n"
    "current saved views before adding a new one.",
    "No Saved Views...",
    "You've requested that this saved view be deleted:\n\n %s \n\n"
    "                                  Are You Sure?",
    "Delete Saved View", "VIEWDESCDLG", view_description_proc, view_description_buffer, fnd_saved_view_desc,
    &fnd_saved_view_count, store_from_view, delete_saved_view, recall_into_view};

}  // namespace

void init_fnd_saved_view(fnd_saved_view& record)
{
    std::memset(&record, 0, sizeof record);
    record.ints[9] = record.ints[10] = record.ints[11] = 1;
}

void capture_saved_view(view_record& view, fnd_saved_view& record)
{
    exchange(view, record, field_copy{true});
}

void restore_saved_view(view_record& view, const fnd_saved_view& record)
{
    fnd_saved_view copy = record;
    exchange(view, copy, field_copy{false});
    // The value equal to the floor count stands for the whole model.
    if (view.floor_index < 0 || view.floor_index > floor_count)
        view.floor_index = 0;
    view.resize_rest_x = view.resize_rest_y = 0.0;

    display_options_block& o = view.display_options;
    if (!fnd_results_available) {
        if (o.member_labels == 15 || o.member_labels == 16)
            o.member_labels = 0;
        if (o.member_labels_rendered == 15 || o.member_labels_rendered == 16)
            o.member_labels_rendered = 0;
        if (o.member_color_basis >= 2)
            o.member_color_basis = 1;
        if (o.deflected_kind == 1)
            o.deflected_kind = 0;
        if (o.plate_color_basis == 3)
            o.plate_color_basis = 0;
        o.plate_contours = 0;
        if (o.solid_color_basis == 2)
            o.solid_color_basis = 0;
        o.solid_contours = 0;
        view.results_combination = 0;
    }
    if (frame_solution_done && envelope_solution_done && o.deflected_kind == 1)
        o.deflected_kind = 0;
    if (!dynamic_results_present && o.deflected_kind == 2)
        o.deflected_kind = 0;

    // A record from an older model or a damaged file must not point past the current tables.
    keep_in_range(view.results_combination, 0, fnd_LC_count > 0 ? fnd_LC_count - 1 : 0, 0);
    keep_in_range(view.mode_kind, 0, mass_case_count - 1, 0);
    if (view.mode_number < 1)
        view.mode_number = 1;
    if (view.anim_frames < first_animation_entry)
        view.anim_frames = first_animation_entry;
}

void delete_saved_view(int32_t k)
{
    if (k < 0 || k >= fnd_saved_view_count)
        return;
    for (int32_t i = k; i + 1 < fnd_saved_view_count; ++i) {
        std::memcpy(fnd_saved_view_desc[i], fnd_saved_view_desc[i + 1], saved_view_desc_size);
        fnd_saved_views[i] = fnd_saved_views[i + 1];
    }
    --fnd_saved_view_count;
    // The model file holds the list: Exit must offer to save.
    model_saved = 0;
}

INT_PTR CALLBACK saved_views_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    return description_list_message(view_list, dialog, message, wparam);
}

INT_PTR CALLBACK view_description_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    return description_dialog_message(dialog, message, wparam, "View %d", 199, fnd_saved_view_desc,
                                      fnd_saved_view_count, view_description_buffer);
}
