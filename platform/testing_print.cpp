// The test kit's printing switches (the dialogs, GDI+ and clipboard parts live beside their
// facilities, which reset them for each test).
#include "platform/testing_print.h"
#include "platform/internal/print_internal.h"

void plat_set_printer_folder(const char* folder)
{
    printer_set_folder(folder ? folder : "");
}

void plat_fail_print_step(plat_print_step step, DWORD error, int after)
{
    switch (step) {
    case plat_print_step::start_doc: printer_fail_next(printer_step::start_doc, error, after); break;
    case plat_print_step::start_page: printer_fail_next(printer_step::start_page, error, after); break;
    case plat_print_step::end_page: printer_fail_next(printer_step::end_page, error, after); break;
    }
}

std::vector<std::string> plat_printed_files()
{
    return printer_written_files();
}
