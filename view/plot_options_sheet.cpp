#include "view/plot_options_sheet.h"

#include <memory>

#include "core/product_variant.h"
#include "platform/property_sheet.h"
#include "platform/windows.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

int32_t plot_options_last_page[3] = {0, 0, 0};
HWND plot_options_window = nullptr;
view_record* plot_options_undo_copy = nullptr;
int32_t plot_options_changed = 0;

namespace {

const char* const frame_2d_pages[] = {"JOINTDLG2D", "MEMBERDLG", "PLATEDLG", "WALLPANELDLG", "LOADSDLG2D",
                                      "DEFLECTDLG", "MISCDLG2D"};
const char* const frame_3d_pages[] = {"JOINTDLG", "MEMBERDLG", "PLATEDLG", "WALLPANELDLG", "SOLIDDLG",
                                      "LOADSDLG", "DEFLECTDLG", "MISCDLG"};
const char* const foundation_pages[] = {"FNDJOINTDLG", "FNDMEMBERDLG", "FNDSLABDLG", "FNDLOADSDLG",
                                        "FNDDEFLECTDLG", "DESIGNSTRIPSDLG", "FNDMISCDLG"};
const char* const floor_pages[] = {"KZMEMBERDLG", "KZOTHERDLG", "KZLOADSDLG", "KZMISCDLG"};

int32_t family()
{
    return product_variant == 3 ? 1 : (product_variant == 0 ? 2 : 0);
}

// The pages remember where the sheet was left.
INT_PTR CALLBACK plot_page_proc(HWND page, UINT message, WPARAM, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(page, GWLP_USERDATA, reinterpret_cast<const PROPSHEETPAGE*>(lparam)->lParam);
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->code == PSN_SETACTIVE)
            plot_options_last_page[family()] = static_cast<int32_t>(GetWindowLongPtr(page, GWLP_USERDATA));
        SetWindowLongPtr(page, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void open_plot_options(HWND window)
{
    view_record* view = view_of_window(window);
    if (!view)
        return;
    const char* const* names = foundation_pages;
    int32_t count = 7;
    switch (product_variant) {
    case 0: names = floor_pages; count = 4; break;
    case 1: names = frame_2d_pages; count = 7; break;
    case 2: names = frame_3d_pages; count = 8; break;
    }
    PROPSHEETPAGE pages[8] = {};
    for (int32_t i = 0; i < count; ++i) {
        pages[i].dwSize = sizeof(PROPSHEETPAGE);
        pages[i].dwFlags = PSP_HASHELP;
        pages[i].hInstance = GetModuleHandle(nullptr);
        pages[i].pszTemplate = names[i];
        pages[i].pfnDlgProc = plot_page_proc;
        pages[i].lParam = i;
    }
    const int32_t start = plot_options_last_page[family()];
    PROPSHEETHEADER header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = window;
    header.hInstance = GetModuleHandle(nullptr);
    header.pszCaption = "Set Options for Current View";
    header.nPages = count;
    header.nStartPage = start >= 0 && start < count ? start : 0;
    header.ppsp = pages;

    plot_options_changed = 0;
    auto undo_copy = std::make_unique<view_record>(*view);
    plot_options_undo_copy = undo_copy.get();
    plot_options_window = window;
    PropertySheet(&header);
    plot_options_undo_copy = nullptr;
    plot_options_window = nullptr;
    if (product_variant == 0)
        layout_legends(window, -1);
    view->tool_command = 5601;
}
