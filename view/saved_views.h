// Saved views: how a model view looks (projection, zoom and pan, results and display options)
// kept under a description with the model and put back into whatever view is active.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;
struct fnd_saved_view;

constexpr int32_t saved_views_list = 5717;
constexpr int32_t retrieve_view_button = 5718;
constexpr int32_t save_view_button = 5719;
constexpr int32_t delete_view_button = 5720;

// Filled by VIEWDESCDLG with the accepted description, padded to 200 characters.
extern char view_description_buffer[400];

// A new record: every field 0 but the spare view settings, which start at 1.
void init_fnd_saved_view(fnd_saved_view& record);
// Copies the view's saved fields into the record.
void capture_saved_view(view_record& view, fnd_saved_view& record);
// Copies the record back into the view, then drops what the available results cannot show and
// values that no longer fit the model's tables.
void restore_saved_view(view_record& view, const fnd_saved_view& record);

// Removes saved view k and its description; the model counts as changed.
void delete_saved_view(int32_t k);

// Dialog procedure of SAVEVIEWDLG for `current_view`: 1 after a retrieve, 0 when closed.
INT_PTR CALLBACK saved_views_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Dialog procedure of VIEWDESCDLG; the description lands in view_description_buffer.
INT_PTR CALLBACK view_description_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
