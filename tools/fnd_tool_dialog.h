// The conventions every two-tab foundation tool dialog follows: where it opens, its tab strip and
// tab switch, colours and "Use?" boxes, keep-open, help, and the reads of its fields.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tools/fnd_tool_state.h"

// Control ids shared by the tool dialogs.
constexpr int32_t tool_apply_id = IDOK;
constexpr int32_t tool_close_id = IDCANCEL;
constexpr int32_t tool_help_id = 5020;
constexpr int32_t tool_keep_open_id = 4190;
constexpr int32_t tool_apply_selected_id = 4191;
constexpr int32_t tool_apply_clicking_id = 4192;
constexpr int32_t tool_apply_group_id = 4193;
constexpr int32_t tool_clear_use_id = 30413;
constexpr int32_t tool_material_list_id = 17000;
constexpr int32_t tool_point_prefix_id = 17002;

// Characters a label prefix holds (its 20-byte slot less the terminator).
constexpr int32_t prefix_characters = 19;

// One tool: its memory, its two templates (draw tab first) and their procedures, the captions of
// its tabs and its help topics.
struct fnd_tool_kind {
    fnd_tool_memory* memory;
    const char* templates[2];
    DLGPROC procedures[2];
    const char* tab_captions[2];
    int32_t help_topics[2];
};

// Opens the tab's dialog of the tool as the one tool dialog (closing any other first), with the
// active MDI child as parent, and stores it in tool_dialog. Returns the dialog, null when none
// could be made or the tab is not 0 or 1.
HWND open_tool_tab(const fnd_tool_kind& tool, int32_t tab);

// What every tool dialog does on WM_INITDIALOG before its own fields: the placement (40 pixels
// right of and below the active MDI child's corner the first time, else the remembered place)
// and the tab strip with the tab selected.
void begin_tool_dialog(HWND dialog, const fnd_tool_kind& tool, int32_t tab);

// The tab switch: remembers the new tab and the dialog's screen place, closes the dialog and opens
// the other tab. Any tab but 0 and 1 closes without opening.
void switch_tool_tab(HWND dialog, const fnd_tool_kind& tool, int32_t tab);

// The messages every tool dialog answers alike: WM_NOTIFY of the tab strip, WM_HELP and Help,
// the colours and the "Use?" boxes (with `use_ids`, `use_count` long, the tab's boxes).
// Returns true with *result set when the message was handled.
bool tool_dialog_common(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, const fnd_tool_kind& tool,
                        int32_t tab, const int32_t* use_ids, int32_t use_count, INT_PTR* result);

// Keep-open after an Apply: the box decides the flag; unchecked closes the dialog.
void finish_tool_apply(HWND dialog, fnd_tool_memory& memory);

// Closes the dialog and forgets it as the tool dialog.
void close_fnd_tool_dialog(HWND dialog);

// Reads a prefix field into its 20-byte slot, cut to 19 characters at the read.
void read_prefix_field(HWND dialog, int32_t id, char* slot);
// Shows a prefix slot in its field.
void show_prefix_field(HWND dialog, int32_t id, const char* slot);

// The field's text as a decimal number; text that is no number reads as 0.
double read_number_field(HWND dialog, int32_t id);
// Shows a value with "%g".
void show_number_field(HWND dialog, int32_t id, double value);

// Fills a drop-down list with the concrete material labels and selects `selected`.
void fill_concrete_material_list(HWND dialog, int32_t id, int32_t selected);
// The list's selected position, 0 when none.
int32_t list_choice(HWND dialog, int32_t id);

// Checks or clears a "Use?" box and shows it in the font of its state (bold when checked).
void set_use_box(HWND dialog, int32_t id, int32_t checked);

// The apply-to-selected radios from the flag.
void show_apply_choice(HWND dialog, int32_t apply_to_selected);

// The notice of a Modify Apply with no "Use?" box checked.
void warn_no_use_boxes();

// Clears the model-saved flag and the solution state, as every Apply does.
void mark_model_changed();

// Repaints the active model view.
void redraw_active_model_view();
// Shows the text in the first pane of the status bar.
void show_tool_status(const char* text);
// Presses button `id` of the active view's edit tools bar.
void press_edit_tool_button(int32_t id);
