// The "Model View" MDI child: a thin frame around its "View Client", owner of the view record.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

constexpr UINT view_refresh_message = 32773;  // WM_APP + 5
constexpr int32_t view_client_control = 350;

// Middle button and wheel navigation (a setting, on by default).
extern int32_t middle_button_navigation;
// Clone View: the next view created copies this record.
extern int32_t view_copy_pending;
extern view_record* view_copy_source;
// Set by the view client when a right press only ended a gesture: no popup menu for it.
extern int32_t context_menu_suppressed;
// The contour cut of the view that has the focus (read by the contour cut window).
extern void* current_contour_cut;
// The title of the "Detail Expand" windows that show a view's contour cut.
constexpr const char* contour_cut_window_title = "Contour Cut Distribution";
// Closes every "Contour Cut Distribution" window that shows this cut.
void close_contour_cut_windows(const void* cut);
// Set when an animation window opened over a view: on its next activation the view hands the
// front back to the animation.
extern int32_t animation_pending;
// The floor program's start dialog sets 1 for a new model: the second activation of a view
// zooms it full.
extern int32_t new_model_zoom_pending;

LRESULT CALLBACK model_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The wheel's zoom about the cursor (mx, my) of a client w x h: delta > 0 zooms in by 1/0.9.
// Pan and scale only; the caller re-centres.
void wheel_zoom(view_record& view, int32_t mx, int32_t my, int32_t w, int32_t h, int32_t delta);

// Keeps current_view on the active view: a message for an inactive view works on that view's
// record and gives current_view back when done.
class current_view_scope {
public:
    explicit current_view_scope(HWND model_view);
    ~current_view_scope();
    // The record is being freed: it must not become current again.
    void forget(const view_record* record);
    current_view_scope(const current_view_scope&) = delete;
    current_view_scope& operator=(const current_view_scope&) = delete;
private:
    bool restore_;
    view_record* saved_;
};
