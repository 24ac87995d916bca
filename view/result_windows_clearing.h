// What the windows do when the results are cleared: model views drop their contour cuts, and
// footing detail windows and the browsers of the footing result sheets close.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Enumeration callbacks over the MDI children. Both always continue (return 1).
BOOL CALLBACK release_view_object_proc(HWND window, LPARAM flag);
BOOL CALLBACK close_report_window_proc(HWND window, LPARAM keep_footing_details);

// Whether a window of the class and caption goes when the footing results go.
bool closes_with_footing_results(const char* class_name, const char* caption, int32_t keep_footing_details);

// Installs the two as the results layer's hooks.
void install_result_windows_clearing();
