// The Edit Shape dialog's Print: one section-properties page on the printer the user chose,
// under the print monitor, whose Cancel aborts the document so that no file is left.
#pragma once

#include "platform/windows.h"

// Prints the page on `printer` (a printer context from the print dialog, named device_name in
// the monitor) and deletes the context. The dialog is disabled while the monitor is open.
void print_shape_page_job(HWND dialog, HDC printer, const char* device_name);
