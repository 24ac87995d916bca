// The default printer, taken at start-up, and the preparation of print-dialog records from it.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr int32_t devmode_copy_size = 156;

// The first 156 bytes of the default printer's device mode, taken at start-up; later print
// dialogs take its paper size and number of copies.
extern BYTE default_printer_devmode[devmode_copy_size];

// 0 portrait, 1 landscape, for graphic prints.
extern int32_t print_orientation;

// Takes the default printer's device mode into default_printer_devmode; false when there is no
// default printer.
bool take_default_printer();

// Fills a print-dialog record with the default printer for a later visible print dialog: the
// device name, paper size and copies of default_printer_devmode and the orientation of
// print_orientation, or portrait when force_portrait is set. The caller frees hDevMode and
// hDevNames.
void get_default_printer(PRINTDLG& record, int32_t force_portrait);
// The same with the print monitor's own saved device mode and landscape switch.
void print_monitor_printer(PRINTDLG& record, int32_t force_portrait);
