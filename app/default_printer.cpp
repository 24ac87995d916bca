#include "app/default_printer.h"
#include "reports/print_monitor.h"

#include <cstring>

BYTE default_printer_devmode[devmode_copy_size] = {};
int32_t print_orientation = 0;

namespace {

// Runs the print dialog in its mode that returns the default printer without showing anything.
bool ask_default_printer(PRINTDLG& record)
{
    std::memset(&record, 0, sizeof record);
    record.lStructSize = sizeof record;
    record.Flags = PD_RETURNDEFAULT;
    return PrintDlg(&record) != FALSE;
}

// Copies the saved settings into the printer's device mode. A saved mode without a device name
// was never taken (no printer at start-up, or nothing saved yet): the printer's own paper size
// and copies then stay.
void apply_saved_mode(HGLOBAL mode_handle, const BYTE* saved, bool landscape)
{
    DEVMODE* mode = mode_handle ? (DEVMODE*)GlobalLock(mode_handle) : nullptr;
    if (!mode)
        return;
    DEVMODE saved_mode;
    std::memcpy(&saved_mode, saved, sizeof saved_mode);
    if (saved_mode.dmDeviceName[0]) {
        std::memcpy(mode->dmDeviceName, saved_mode.dmDeviceName, sizeof mode->dmDeviceName);
        mode->dmPaperSize = saved_mode.dmPaperSize;
        mode->dmCopies = saved_mode.dmCopies;
        mode->dmFields |= DM_PAPERSIZE | DM_COPIES;
    }
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields |= DM_ORIENTATION;
    GlobalUnlock(mode_handle);
}

void prepare_record(PRINTDLG& record, const BYTE* saved, bool landscape)
{
    ask_default_printer(record);
    record.Flags = PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    apply_saved_mode(record.hDevMode, saved, landscape);
}

} // namespace

bool take_default_printer()
{
    PRINTDLG record;
    if (!ask_default_printer(record))
        return false;
    if (const BYTE* mode = record.hDevMode ? (const BYTE*)GlobalLock(record.hDevMode) : nullptr) {
        std::memcpy(default_printer_devmode, mode, devmode_copy_size);
        GlobalUnlock(record.hDevMode);
    }
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
    return true;
}

void get_default_printer(PRINTDLG& record, int32_t force_portrait)
{
    prepare_record(record, default_printer_devmode, print_orientation == 1 && !force_portrait);
}

void print_monitor_printer(PRINTDLG& record, int32_t force_portrait)
{
    prepare_record(record, print_monitor_state.devmode, print_monitor_state.landscape == 1 && !force_portrait);
}
