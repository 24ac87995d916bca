// A one-line text question: title, prompt and a default, answered in the modal "INPUTBOXDLG".
#pragma once

#include "platform/windows.h"

constexpr int input_box_prompt_id = 378;
constexpr int input_box_text_id = 379;
constexpr int input_box_buffer_size = 256;

// The typed text (at most 255 characters) after OK, null after Cancel. A null default shows a
// single blank. The text lives in a buffer shared by every call.
const char* input_box(const char* title, const char* prompt, const char* default_text);

INT_PTR CALLBACK input_box_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
