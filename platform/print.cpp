// The virtual printer: its paper, device capabilities and print jobs. A job's pages are drawn on
// a Cairo PDF surface that streams into memory; EndDoc writes the file, AbortDoc drops it.
#include "platform/internal/bridge.h"
#include "platform/internal/files_internal.h"
#include "platform/internal/gdi_internal.h"
#include "platform/internal/print_internal.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/testing_core.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Paper.
struct paper {
    short code;
    const char* name;
    int width;  // device pixels at 600 dpi, portrait
    int height;
};

int pixels_of_mm(double mm)
{
    return static_cast<int>(std::lround(mm / 25.4 * printer_resolution));
}

const paper* paper_of(short code)
{
    static const paper papers[] = {
        {DMPAPER_LETTER, "Letter", 8 * 600 + 300, 11 * 600},
        {DMPAPER_LEGAL, "Legal", 8 * 600 + 300, 14 * 600},
        {DMPAPER_A4, "A4", pixels_of_mm(210), pixels_of_mm(297)},
    };
    for (const paper& p : papers)
        if (p.code == code)
            return &p;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Settings and test switches.
struct printer_state {
    std::string folder;
    int next_job = 1;
    DWORD fail_error[3] = {0, 0, 0};
    int fail_after[3] = {0, 0, 0};  // calls that still succeed before the failure
    std::vector<std::string> written;
};

printer_state& state()
{
    static printer_state s;
    return s;
}

void reset_for_test(bool)
{
    printer_reset_test_state();
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

bool take_failure(printer_step step)
{
    DWORD& error = state().fail_error[static_cast<int>(step)];
    if (!error)
        return false;
    int& after = state().fail_after[static_cast<int>(step)];
    if (after > 0) {
        --after;
        return false;
    }
    SetLastError(error);
    error = 0;
    return true;
}

} // namespace

DEVMODE printer_default_mode()
{
    DEVMODE mode{};
    std::strncpy(reinterpret_cast<char*>(mode.dmDeviceName), PLAT_PRINTER_NAME, CCHDEVICENAME - 1);
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmDriverVersion = 0x0100;
    mode.dmSize = sizeof(DEVMODE);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR
                  | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE | DM_FORMNAME;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = DMPAPER_LETTER;
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmDefaultSource = DMBIN_AUTO;
    mode.dmPrintQuality = printer_resolution;
    mode.dmColor = DMCOLOR_COLOR;
    mode.dmDuplex = DMDUP_SIMPLEX;
    mode.dmYResolution = printer_resolution;
    mode.dmTTOption = DMTT_DOWNLOAD;
    mode.dmCollate = DMCOLLATE_FALSE;
    std::strncpy(reinterpret_cast<char*>(mode.dmFormName), "Letter", CCHFORMNAME - 1);
    return mode;
}

DEVMODE printer_accepted_mode(const DEVMODE* given)
{
    DEVMODE mode = printer_default_mode();
    if (!given)
        return mode;
    if ((given->dmFields & DM_ORIENTATION) && (given->dmOrientation == DMORIENT_PORTRAIT || given->dmOrientation == DMORIENT_LANDSCAPE))
        mode.dmOrientation = given->dmOrientation;
    if ((given->dmFields & DM_PAPERSIZE) && paper_of(given->dmPaperSize))
        mode.dmPaperSize = given->dmPaperSize;
    if ((given->dmFields & DM_COPIES) && given->dmCopies >= 1)
        mode.dmCopies = given->dmCopies;
    if (given->dmFields & DM_COLLATE)
        mode.dmCollate = given->dmCollate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    if ((given->dmFields & DM_COLOR) && (given->dmColor == DMCOLOR_MONOCHROME || given->dmColor == DMCOLOR_COLOR))
        mode.dmColor = given->dmColor;
    std::memset(mode.dmFormName, 0, CCHFORMNAME);
    std::strncpy(reinterpret_cast<char*>(mode.dmFormName), paper_of(mode.dmPaperSize)->name, CCHFORMNAME - 1);
    return mode;
}

SIZE printer_sheet_pixels(const DEVMODE& mode)
{
    const paper* p = paper_of(mode.dmPaperSize);
    if (!p)
        p = paper_of(DMPAPER_LETTER);
    return mode.dmOrientation == DMORIENT_LANDSCAPE ? SIZE{p->height, p->width} : SIZE{p->width, p->height};
}

int printer_margin_pixels()
{
    return printer_resolution / 4;
}

const std::string& printer_folder()
{
    return state().folder;
}

void printer_set_folder(const std::string& folder)
{
    state().folder = folder;
}

void printer_fail_next(printer_step step, DWORD error, int after)
{
    state().fail_error[static_cast<int>(step)] = error ? error : ERROR_GEN_FAILURE;
    state().fail_after[static_cast<int>(step)] = after > 0 ? after : 0;
}

const std::vector<std::string>& printer_written_files()
{
    return state().written;
}

void printer_reset_test_state()
{
    printer_state& s = state();
    s.folder.clear();
    for (DWORD& error : s.fail_error)
        error = 0;
    for (int& after : s.fail_after)
        after = 0;
    s.written.clear();
}

// ---------------------------------------------------------------------------------------------
// What a printer DC holds beyond a DC: its mode, the abort procedure and the open document.
struct printer_dc {
    DEVMODE mode{};
    ABORTPROC abort_procedure = nullptr;

    bool in_document = false;
    bool in_page = false;
    int job = 0;
    std::string name;
    std::string output;  // DOCINFO's file or folder, or empty
    std::string pdf;     // what the surface wrote so far
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;

    ~printer_dc() { drop_document(); }

    void drop_document()
    {
        if (context)
            cairo_destroy(context);
        if (surface) {
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
        }
        context = nullptr;
        surface = nullptr;
        pdf.clear();
        in_document = false;
        in_page = false;
    }
};

namespace {

printer_dc* printer_of(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc || dc->kind != dc_kind::printer || !dc->printer) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return dc->printer.get();
}

cairo_status_t append_pdf(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<printer_dc*>(closure)->pdf.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double points_of(int pixels)
{
    return pixels * 72.0 / printer_resolution;
}

// A document name as a file name: characters no file name may hold become '_'.
std::string file_name_of(const std::string& document)
{
    std::string name;
    for (char c : document) {
        unsigned char u = static_cast<unsigned char>(c);
        name += (u < 32 || std::strchr("/\\:*?\"<>|", c)) ? '_' : c;
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    size_t start = name.find_first_not_of(' ');
    name = start == std::string::npos ? std::string() : name.substr(start);
    return name.empty() ? "Document" : name;
}

bool path_exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

bool is_folder(const std::string& path)
{
    struct stat status;
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where the document goes: DOCINFO's file as given, else "<name>.pdf" in its folder or the
// printer's, followed by " (2)", " (3)" ... while such a file exists.
std::string output_path(const printer_dc& printer)
{
    std::string folder;
    if (!printer.output.empty()) {
        std::string resolved = plat_resolve_path(printer.output.c_str());
        if (!is_folder(resolved))
            return resolved;
        folder = resolved;
    } else if (!printer_folder().empty()) {
        folder = plat_resolve_path(printer_folder().c_str());
    } else {
        char current[MAX_PATH + 1] = "";
        GetCurrentDirectoryA(sizeof current, current);
        folder = current;
    }
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::string base = folder + file_name_of(printer.name);
    std::string path = base + ".pdf";
    for (int n = 2; path_exists(path); ++n)
        path = base + " (" + std::to_string(n) + ").pdf";
    return path;
}

// The abort procedure at a page end or the document's end; false when it cancelled the job.
bool job_goes_on(HDC handle, printer_dc& printer)
{
    if (!printer.abort_procedure || printer.abort_procedure(handle, 0))
        return true;
    printer.drop_document();
    SetLastError(ERROR_PRINT_CANCELLED);
    return false;
}

bool write_document(printer_dc& printer)
{
    cairo_destroy(printer.context);
    printer.context = nullptr;
    cairo_surface_finish(printer.surface);
    bool good = cairo_surface_status(printer.surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(printer.surface);
    printer.surface = nullptr;
    std::string path = output_path(printer);
    if (!good) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    } else if (!plat_write_file_atomically(path, printer.pdf)) {
        good = false;
    } else {
        state().written.push_back(path);
        plat_log_event("print", path.c_str());
    }
    printer.drop_document();
    return good;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The DC and what the drawing code asks of it.
HDC printer_create_dc(LPCSTR device, const void* devmode)
{
    if (!device || strcasecmp(device, PLAT_PRINTER_NAME) != 0) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    // A memory DC's set-up (stock objects selected) made into a printer's.
    HDC handle = CreateCompatibleDC(nullptr);
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return nullptr;
    dc->kind = dc_kind::printer;
    dc->type = OBJ_DC;
    dc->printer = std::make_shared<printer_dc>();
    dc->printer->mode = printer_accepted_mode(static_cast<const DEVMODE*>(devmode));
    return handle;
}

SIZE printer_printable_size(const gdi_dc& dc)
{
    SIZE sheet = printer_sheet_pixels(dc.printer ? dc.printer->mode : printer_default_mode());
    int margin = printer_margin_pixels();
    return SIZE{sheet.cx - 2 * margin, sheet.cy - 2 * margin};
}

POINT printer_offset(const gdi_dc&)
{
    return POINT{printer_margin_pixels(), printer_margin_pixels()};
}

double printer_dpi(const gdi_dc&)
{
    return printer_resolution;
}

cairo_t* printer_page(const gdi_dc& dc)
{
    return dc.printer && dc.printer->in_page ? dc.printer->context : nullptr;
}

int printer_device_caps(const gdi_dc& dc, int index)
{
    SIZE sheet = printer_sheet_pixels(dc.printer ? dc.printer->mode : printer_default_mode());
    SIZE area = printer_printable_size(dc);
    auto millimetres = [](int pixels) { return static_cast<int>(std::lround(pixels * 25.4 / printer_resolution)); };
    switch (index) {
    case DRIVERVERSION: return 0x0100;
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZSIZE: return millimetres(area.cx);
    case VERTSIZE: return millimetres(area.cy);
    case HORZRES:
    case DESKTOPHORZRES: return area.cx;
    case VERTRES:
    case DESKTOPVERTRES: return area.cy;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case CURVECAPS: return 0xFF;
    case LINECAPS: return 0xFE;
    case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT
             | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY: return printer_resolution;
    case ASPECTXY: return static_cast<int>(std::lround(printer_resolution * std::sqrt(2.0)));
    case LOGPIXELSX:
    case LOGPIXELSY: return printer_resolution;
    case COLORRES: return 24;
    case PHYSICALWIDTH: return sheet.cx;
    case PHYSICALHEIGHT: return sheet.cy;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return printer_margin_pixels();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Jobs.
int StartDocA(HDC handle, const DOCINFO* info)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    if (!info || printer->in_document) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    if (take_failure(printer_step::start_doc))
        return SP_ERROR;
    SIZE sheet = printer_sheet_pixels(printer->mode);
    printer->name = info->lpszDocName ? info->lpszDocName : "";
    printer->output = info->lpszOutput ? info->lpszOutput : "";
    printer->surface = cairo_pdf_surface_create_for_stream(append_pdf, printer, points_of(sheet.cx), points_of(sheet.cy));
    if (cairo_surface_status(printer->surface) != CAIRO_STATUS_SUCCESS) {
        printer->drop_document();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return SP_ERROR;
    }
    cairo_pdf_surface_set_metadata(printer->surface, CAIRO_PDF_METADATA_TITLE, printer->name.c_str());
    cairo_pdf_surface_set_metadata(printer->surface, CAIRO_PDF_METADATA_CREATOR, PLAT_PRINTER_NAME);
    printer->context = cairo_create(printer->surface);
    printer->in_document = true;
    printer->job = state().next_job++;
    return printer->job;
}

int StartPage(HDC handle)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    if (!printer->in_document || printer->in_page) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    if (take_failure(printer_step::start_page))
        return SP_ERROR;
    SIZE sheet = printer_sheet_pixels(printer->mode);
    cairo_pdf_surface_set_size(printer->surface, points_of(sheet.cx), points_of(sheet.cy));
    printer->in_page = true;
    return 1;
}

int EndPage(HDC handle)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    if (!printer->in_page) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    cairo_show_page(printer->context);
    printer->in_page = false;
    if (take_failure(printer_step::end_page))
        return SP_ERROR;
    return job_goes_on(handle, *printer) ? 1 : SP_APPABORT;
}

int EndDoc(HDC handle)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    if (!printer->in_document) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    if (printer->in_page) {
        cairo_show_page(printer->context);
        printer->in_page = false;
    }
    if (!job_goes_on(handle, *printer))
        return SP_APPABORT;
    return write_document(*printer) ? 1 : SP_ERROR;
}

int AbortDoc(HDC handle)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    if (!printer->in_document) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    printer->drop_document();
    return 1;
}

int SetAbortProc(HDC handle, ABORTPROC procedure)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return SP_ERROR;
    printer->abort_procedure = procedure;
    return 1;
}

HDC ResetDCA(HDC handle, const DEVMODE* mode)
{
    printer_dc* printer = printer_of(handle);
    if (!printer)
        return nullptr;
    if (printer->in_page || !mode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    printer->mode = printer_accepted_mode(mode);
    return handle;
}
