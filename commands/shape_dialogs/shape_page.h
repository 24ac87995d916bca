// The printed section-properties page of the shape the Edit Shape dialog is editing: four
// header rows, the type's picture and the values now typed in the dialog, two columns per type.
#pragma once

#include "platform/windows.h"

// The Shape Name, Database, Shape Type and Material rows from label x `x`; *y advances by four
// rows.
void draw_shape_page_header(HWND dialog, HDC dc, int x, int* y);

// The whole page in the printable frame x..right from y, on a context with isotropic mapping of
// a 514 x 532 window; the caller starts and ends the page. Leaves no error pending.
void print_shape_page(HWND dialog, HDC dc, int x, int y, int right, int bottom);
