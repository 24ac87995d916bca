// The report printing dialog "PRINTREPORT_DIALOG".
#pragma once

#include "platform/windows.h"

// Runs the dialog modally over `owner`; returns how it ended (IDOK or IDCANCEL).
INT_PTR print_report_dialog(HWND owner);
