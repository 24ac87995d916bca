// What the printing parts share: the printer's settings, for the print and page-setup dialogs,
// and the test kit's switches.
#pragma once

#include "platform/print.h"

#include <string>
#include <vector>

// Letter, portrait, one copy, colour, 600 dpi, every field flagged.
DEVMODE printer_default_mode();
// The printer's view of a mode the program passed: known paper sizes and orientations kept,
// others replaced by the defaults; the device name is the printer's.
DEVMODE printer_accepted_mode(const DEVMODE* mode);
// The sheet in device pixels, orientation applied; the printable area's offset on it.
SIZE printer_sheet_pixels(const DEVMODE& mode);
int printer_margin_pixels();
constexpr int printer_resolution = 600;

// The folder documents go to when DOCINFO names none; empty means the current folder.
const std::string& printer_folder();
void printer_set_folder(const std::string& folder);

// The test kit's failure switches: the call of that step after `after` successful ones fails
// with `error`.
enum class printer_step { start_doc, start_page, end_page };
void printer_fail_next(printer_step step, DWORD error, int after = 0);
// Paths of the documents written since the test began.
const std::vector<std::string>& printer_written_files();
void printer_reset_test_state();
