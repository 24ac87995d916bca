// The detail window: the MDI child of class "Beam Detail" that shows the detail report of one
// element through the detail report page, drawn once into an off-screen bitmap that its client
// ("Beam Detail Client") shows and scrolls. Around it: the combination selector of retaining
// walls, stepping to the next and previous element, the options of the element's report,
// printing, page setup, copying the image and help.
#pragma once

#include "platform/windows.h"
#include "results/design_cut.h"

#include <cstdint>

struct detail_request;

// Hand-over globals read when a detail window is created.
struct detail_target_record {
    int32_t index = 0;         // the element's row
    int32_t member_kind = 0;   // frame and floor programs
    int32_t fnd_kind = 0;      // foundation program: the detail kind (reports/detail_request.h)
    int32_t floor = 0;
    int32_t preferred_lc = -1; // 0-based combination row, -1 none
};
extern detail_target_record detail_target;

// The label of the design cut shown by kinds 2 and 4, as the cut keeps it.
extern char current_cut_label[design_cut_label_size];
// The diagram code of the next "Detail Expand" window.
extern int32_t expand_diagram_code;

constexpr UINT detail_refresh_message = 32773;  // WM_APP + 5

// Command and control ids.
constexpr int32_t detail_client_id = 400;
constexpr int32_t detail_selector_id = 155;
constexpr int32_t detail_next_id = 391;
constexpr int32_t detail_previous_id = 392;
constexpr int32_t detail_copy_image_id = 132;
constexpr int32_t detail_print_id = 4224;
constexpr int32_t detail_print_alt_id = 105;
constexpr int32_t detail_page_setup_id = 4228;
constexpr int32_t detail_help_id = 4223;
constexpr int32_t detail_close_id = 4222;
constexpr int32_t detail_retaining_wall_options_id = 10078;
constexpr int32_t detail_lc_category_id = 10080;
constexpr int32_t detail_floor_options_id = 10081;
constexpr int32_t detail_frame_options_id = 10082;
constexpr int32_t detail_pile_cap_options_id = 10079;
constexpr int32_t detail_fnd_beam_options_id = 10083;
constexpr int32_t detail_cut_strip_id = 10084;

// The "Beam Detail" window and its report client; start-up registers them with the other view
// classes.
LRESULT CALLBACK detail_frame_proc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK detail_client_proc(HWND client, UINT message, WPARAM wparam, LPARAM lparam);
void register_detail_window_classes();
// Opens a "Beam Detail" window of 687 by 450 at the default position for detail_target.
HWND open_detail_window();
// Sets detail_target for a foundation element and opens its window.
HWND open_fnd_detail_window(int32_t kind, int32_t index, int32_t preferred_lc);

// The record of a detail window (null for another window).
detail_request* detail_request_of(HWND window);

// The renderer the windows call (detail_report_page unless replaced); returns the one replaced.
using detail_page_renderer = int32_t (*)(HDC dc, int32_t* height, int32_t left, int32_t top, int32_t right);
detail_page_renderer set_detail_page_renderer(detail_page_renderer renderer);

// The options dialog of a foundation kind (pile cap, retaining wall, foundation beam) as the
// options dialogs install it: it edits the record's copy and returns IDOK when accepted. None
// installed: the options button does nothing.
using detail_options_dialog = INT_PTR (*)(HWND owner, int32_t command, detail_request& request);
detail_options_dialog set_detail_options_dialog(detail_options_dialog dialog);

// Kernels of the window.
// The next (step 1) or previous (step -1) element of the kind after row `from`, cyclically;
// `from` itself when no other row qualifies, -1 when none does.
int32_t step_detail_element(int32_t kind, int32_t from, int32_t step);
// The title of the window for its element.
void detail_window_title(const detail_request& request, char* title, size_t size);
// The diagram cell of a bitmap point: column 1..3 and row 1..4, 0 when outside (rows 1 and 4 never
// count in the foundation program).
void detail_diagram_cell(const detail_request& request, int32_t x, int32_t y, int32_t* column, int32_t* row);
// Page Setup over `owner`: the report margins (thousandths of an inch) and the landscape flag.
void detail_page_setup(HWND owner);
// The new scroll offset (zero or negative) after a move: `delta` > 0 toward the end.
int32_t detail_scroll_offset(int32_t offset, int32_t delta, int32_t content, int32_t client);
