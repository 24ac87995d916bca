// The common dialogs: each shows itself by being recorded, takes the test kit's answer (or, with
// the presenter on, the user's from x11_common_dialogs*) and fills the program's structure as
// the original's dialog does on OK.
#include "platform/common_dialogs.h"

#include "platform/internal/bridge.h"
#include "platform/internal/files_internal.h"
#include "platform/internal/print_internal.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/testing_core.h"
#include "platform/testing_print.h"
#include "platform/x11_common_dialogs.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <strings.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Answers and records.
struct dialog_state {
    DWORD error = 0;
    std::deque<plat_file_answer> files;
    std::deque<plat_print_answer> prints;
    std::deque<plat_page_setup_answer> page_setups;
    std::deque<plat_font_answer> fonts;
    std::deque<plat_colour_answer> colours;
    std::vector<plat_common_dialog_record> log;
};

dialog_state& dialogs()
{
    static dialog_state state;
    return state;
}

const char* kind_name(plat_dialog_kind kind)
{
    switch (kind) {
    case plat_dialog_kind::open_file: return "open";
    case plat_dialog_kind::save_file: return "save";
    case plat_dialog_kind::print: return "print";
    case plat_dialog_kind::page_setup: return "page setup";
    case plat_dialog_kind::font: return "font";
    case plat_dialog_kind::colour: return "colour";
    }
    return "";
}

void reset_for_test(bool at_end)
{
    dialog_state& s = dialogs();
    size_t unused = s.files.size() + s.prints.size() + s.page_setups.size() + s.fonts.size() + s.colours.size();
    s = dialog_state{};
    if (at_end && unused)
        plat_fail("%zu common dialog answer(s) left unused at the end of the test", unused);
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

// The next answer of a kind; with none the test fails and the dialog counts as cancelled.
template <class T>
bool take_answer(std::deque<T>& queue, plat_dialog_kind kind, T* answer)
{
    if (queue.empty()) {
        plat_fail("unexpected %s dialog: no answer queued", kind_name(kind));
        return false;
    }
    *answer = queue.front();
    queue.pop_front();
    return true;
}

plat_common_dialog_record& record(plat_dialog_kind kind, HWND owner, DWORD flags)
{
    dialogs().log.push_back(plat_common_dialog_record{kind, owner, "", {}, "", "", flags, false, ""});
    return dialogs().log.back();
}

BOOL fail(DWORD error)
{
    dialogs().error = error;
    return FALSE;
}

// A dialog on screen that could not be made fails as the original's does; a cancel is no error.
bool screen_ended(plat_screen_result result)
{
    if (result == plat_screen_result::failed)
        dialogs().error = CDERR_DIALOGFAILURE;
    return result == plat_screen_result::ok;
}

// ---------------------------------------------------------------------------------------------
// Open and save.
std::vector<std::string> filters_of(LPCSTR filter)
{
    std::vector<std::string> parts;
    if (!filter)
        return parts;
    for (const char* p = filter; *p; p += std::strlen(p) + 1)
        parts.emplace_back(p);
    return parts;
}

bool is_absolute(const std::string& path)
{
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

std::string folder_of(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string current_folder()
{
    char buffer[MAX_PATH + 1] = "";
    GetCurrentDirectoryA(sizeof buffer, buffer);
    return buffer;
}

// Where a typed name is found: the initial folder, else the folder of the initial name, else
// the current folder.
std::string full_path_of(const std::string& typed, const OPENFILENAME& ofn)
{
    if (is_absolute(typed))
        return plat_normalize_path(typed.c_str());
    std::string base;
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir)
        base = ofn.lpstrInitialDir;
    else if (is_absolute(folder_of(ofn.lpstrFile)))
        base = folder_of(ofn.lpstrFile);
    if (!is_absolute(base))
        base = current_folder() + (base.empty() ? "" : "/" + base);
    return plat_normalize_path((base + "/" + typed).c_str());
}

// Where the extension of the file name starts: after its last '.', or npos when it has none.
size_t extension_start(const std::string& path)
{
    size_t name = path.find_last_of("/\\");
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return std::string::npos;
    return dot + 1;
}

bool exists(const std::string& path, bool folder)
{
    struct stat status;
    std::string resolved = plat_resolve_path(path.c_str());
    return stat(resolved.c_str(), &status) == 0 && (!folder || S_ISDIR(status.st_mode));
}

// The questions the original's dialog asks before it closes; false keeps it open.
bool confirmed(const OPENFILENAME& ofn, bool save, const std::string& path, const char* title)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    bool present = exists(path, false);
    if ((ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !exists(folder_of(path).empty() ? "/" : folder_of(path), true)) {
        MessageBoxA(ofn.hwndOwner, (name + "\nPath does not exist.\nCheck the path and try again.").c_str(), title, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!save && !present && (ofn.Flags & OFN_FILEMUSTEXIST)) {
        MessageBoxA(ofn.hwndOwner, (name + "\nFile not found.\nCheck the file name and try again.").c_str(), title, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!save && !present && (ofn.Flags & OFN_CREATEPROMPT))
        return MessageBoxA(ofn.hwndOwner, (name + " does not exist.\nDo you want to create it?").c_str(), title, MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (save && present && (ofn.Flags & OFN_OVERWRITEPROMPT))
        return MessageBoxA(ofn.hwndOwner, (name + " already exists.\nDo you want to replace it?").c_str(), title, MB_YESNO | MB_ICONWARNING) == IDYES;
    return true;
}

BOOL return_file(OPENFILENAME& ofn, const std::string& path)
{
    if (path.size() + 1 > ofn.nMaxFile) {
        // The size needed goes in the buffer's first two bytes.
        if (ofn.nMaxFile >= 2) {
            WORD needed = static_cast<WORD>(path.size() + 1);
            std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        }
        return fail(FNERR_BUFFERTOOSMALL);
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    size_t name = path.find_last_of('/') + 1;
    size_t extension = extension_start(path);
    ofn.nFileOffset = static_cast<WORD>(name);
    ofn.nFileExtension = static_cast<WORD>(extension == std::string::npos ? path.size() : extension == path.size() ? 0 : extension);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > path.size() - name) {
        std::string title = path.substr(name);
        std::memcpy(ofn.lpstrFileTitle, title.c_str(), title.size() + 1);
    }
    return TRUE;
}

// What the dialog on screen starts with: the folder a typed name would be found in and the
// name part of the buffer.
plat_screen_file_request screen_file_request(const OPENFILENAME& ofn, bool save, const char* title)
{
    plat_screen_file_request request;
    request.owner = ofn.hwndOwner;
    request.save = save;
    request.title = title;
    request.filters = filters_of(ofn.lpstrFilter);
    request.filter_index = ofn.nFilterIndex ? static_cast<int>(ofn.nFilterIndex) : 1;
    std::string initial(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    request.folder = folder_of(full_path_of(initial.empty() ? "x" : initial, ofn));
    if (request.folder.empty())
        request.folder = "/";
    size_t slash = initial.find_last_of("/\\");
    request.name = slash == std::string::npos ? initial : initial.substr(slash + 1);
    return request;
}

BOOL file_dialog(LPOPENFILENAME ofn, bool save)
{
    dialogs().error = 0;
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0)
        return fail(CDERR_INITIALIZATION);
    plat_dialog_kind kind = save ? plat_dialog_kind::save_file : plat_dialog_kind::open_file;
    plat_common_dialog_record& shown = record(kind, ofn->hwndOwner, ofn->Flags);
    const char* title = ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Save As" : "Open";
    shown.title = title;
    shown.filters = filters_of(ofn->lpstrFilter);
    shown.initial_folder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
    shown.initial_file.assign(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    size_t filter_count = shown.filters.size() / 2;
    size_t index = dialogs().log.size() - 1;
    bool on_screen = plat_x11_common_dialogs_on_screen();
    plat_screen_file_request request = on_screen ? screen_file_request(*ofn, save, title) : plat_screen_file_request{};
    while (true) {
        plat_file_answer answer;
        bool answered = on_screen ? screen_ended(plat_x11_file_dialog(request, &answer))
                                  : take_answer(dialogs().files, kind, &answer);
        if (!answered)
            return FALSE;
        if (!answer.ok)
            return FALSE;
        if (answer.filter_index < 0 || static_cast<size_t>(answer.filter_index) > filter_count) {
            plat_fail("%s dialog answer chooses filter %d of %zu", kind_name(kind), answer.filter_index, filter_count);
            return FALSE;
        }
        if (answer.filter_index > 0)
            ofn->nFilterIndex = static_cast<DWORD>(answer.filter_index);
        std::string path = full_path_of(answer.file, *ofn);
        size_t extension = extension_start(path);
        bool has_extension = extension != std::string::npos && extension < path.size();
        // A name typed with a trailing dot asks for no extension.
        if (extension == std::string::npos && ofn->lpstrDefExt && *ofn->lpstrDefExt)
            path += "." + std::string(ofn->lpstrDefExt);
        if (!confirmed(*ofn, save, path, title)) {
            // On screen the dialog opens again where the user left it.
            request.folder = folder_of(path).empty() ? "/" : folder_of(path);
            request.name = path.substr(path.find_last_of('/') + 1);
            request.filter_index = static_cast<int>(ofn->nFilterIndex);
            continue;
        }
        ofn->Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT);
        if (has_extension && ofn->lpstrDefExt && strcasecmp(path.c_str() + extension, ofn->lpstrDefExt) != 0)
            ofn->Flags |= OFN_EXTENSIONDIFFERENT;
        BOOL done = return_file(*ofn, path);
        dialogs().log[index].ok = done != FALSE;
        dialogs().log[index].result = path;
        return done;
    }
}

// ---------------------------------------------------------------------------------------------
// Printer settings in movable memory.
HGLOBAL put_block(HGLOBAL block, const void* data, size_t size)
{
    if (block && GlobalSize(block) < size) {
        GlobalFree(block);
        block = nullptr;
    }
    if (!block)
        block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes)
        return nullptr;
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    return block;
}

HGLOBAL put_mode(HGLOBAL block, const DEVMODE& mode)
{
    return put_block(block, &mode, sizeof mode);
}

HGLOBAL put_names(HGLOBAL block)
{
    static const char driver[] = "winspool", port[] = "PDF:";
    std::string strings = std::string(driver) + '\0' + PLAT_PRINTER_NAME + '\0' + port + '\0';
    std::vector<char> bytes(sizeof(DEVNAMES) + strings.size());
    DEVNAMES names{};
    names.wDriverOffset = sizeof(DEVNAMES);
    names.wDeviceOffset = static_cast<WORD>(names.wDriverOffset + sizeof driver);
    names.wOutputOffset = static_cast<WORD>(names.wDeviceOffset + sizeof PLAT_PRINTER_NAME);
    names.wDefault = DN_DEFAULTPRN;
    std::memcpy(bytes.data(), &names, sizeof names);
    std::memcpy(bytes.data() + sizeof names, strings.data(), strings.size());
    return put_block(block, bytes.data(), bytes.size());
}

// The mode in a program's block, or the printer's defaults.
DEVMODE mode_in(HGLOBAL block)
{
    const DEVMODE* given = block && GlobalSize(block) >= sizeof(DEVMODE) ? static_cast<const DEVMODE*>(GlobalLock(block)) : nullptr;
    DEVMODE mode = printer_accepted_mode(given);
    if (given)
        GlobalUnlock(block);
    return mode;
}

DEVMODE with_answer(DEVMODE mode, short orientation, short paper)
{
    DEVMODE changed = mode;
    if (orientation) {
        changed.dmOrientation = orientation;
        changed.dmFields |= DM_ORIENTATION;
    }
    if (paper) {
        changed.dmPaperSize = paper;
        changed.dmFields |= DM_PAPERSIZE;
    }
    return printer_accepted_mode(&changed);
}

// ---------------------------------------------------------------------------------------------
// Print.
BOOL print_defaults(PRINTDLG& pd)
{
    if (pd.hDevMode || pd.hDevNames)
        return fail(PDERR_RETDEFFAILURE);
    DEVMODE mode = printer_default_mode();
    pd.hDevMode = put_mode(nullptr, mode);
    pd.hDevNames = put_names(nullptr);
    if (!pd.hDevMode || !pd.hDevNames)
        return fail(CDERR_MEMALLOCFAILURE);
    if (pd.Flags & PD_RETURNDC)
        pd.hDC = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, &mode);
    return TRUE;
}

BOOL print_dialog(PRINTDLG& pd)
{
    record(plat_dialog_kind::print, pd.hwndOwner, pd.Flags);
    size_t index = dialogs().log.size() - 1;
    plat_print_answer answer;
    if (plat_x11_common_dialogs_on_screen()) {
        DEVMODE start = mode_in(pd.hDevMode);
        int copies = (pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) ? start.dmCopies : pd.nCopies;
        if (!screen_ended(plat_x11_print_dialog(pd.hwndOwner, start, copies, &answer)))
            return FALSE;
    } else if (!take_answer(dialogs().prints, plat_dialog_kind::print, &answer)) {
        return FALSE;
    }
    if (!answer.ok)
        return FALSE;
    DEVMODE mode = with_answer(mode_in(pd.hDevMode), answer.orientation, answer.paper);
    int copies = answer.copies > 0 ? answer.copies : (pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) ? mode.dmCopies : (pd.nCopies ? pd.nCopies : 1);
    if (pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) {
        mode.dmCopies = static_cast<short>(copies);
        pd.nCopies = 1;
    } else {
        mode.dmCopies = 1;
        pd.nCopies = static_cast<WORD>(copies);
    }
    pd.hDevMode = put_mode(pd.hDevMode, mode);
    pd.hDevNames = put_names(pd.hDevNames);
    if (!pd.hDevMode || !pd.hDevNames)
        return fail(CDERR_MEMALLOCFAILURE);
    if (!answer.folder.empty())
        printer_set_folder(answer.folder);
    pd.Flags &= ~static_cast<DWORD>(PD_SELECTION | PD_PAGENUMS | PD_PRINTTOFILE);
    if (pd.Flags & PD_RETURNDC)
        pd.hDC = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, &mode);
    dialogs().log[index].ok = true;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Page setup. Lengths in the dialog's units: thousandths of an inch or hundredths of a mm.
LONG in_units(int pixels, bool metric)
{
    double inches = static_cast<double>(pixels) / printer_resolution;
    return static_cast<LONG>(std::lround(metric ? inches * 2540 : inches * 1000));
}

LONG from_thousandths(LONG value, bool metric)
{
    return metric ? static_cast<LONG>(std::lround(value * 2.54)) : value;
}

void fill_page_setup(PAGESETUPDLG& psd, const DEVMODE& mode, bool metric)
{
    SIZE sheet = printer_sheet_pixels(mode);
    psd.ptPaperSize = POINT{in_units(sheet.cx, metric), in_units(sheet.cy, metric)};
    if (!(psd.Flags & PSD_MINMARGINS)) {
        LONG margin = in_units(printer_margin_pixels(), metric);
        psd.rtMinMargin = RECT{margin, margin, margin, margin};
    }
    psd.Flags |= metric ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
}

BOOL page_setup_dialog(PAGESETUPDLG& psd, bool metric)
{
    record(plat_dialog_kind::page_setup, psd.hwndOwner, psd.Flags);
    size_t index = dialogs().log.size() - 1;
    plat_page_setup_answer answer;
    if (plat_x11_common_dialogs_on_screen()) {
        LONG inch = metric ? 2540 : 1000;
        RECT margins = (psd.Flags & PSD_MARGINS) ? psd.rtMargin : RECT{inch, inch, inch, inch};
        LONG printer = in_units(printer_margin_pixels(), metric);
        RECT least = (psd.Flags & PSD_MINMARGINS) ? psd.rtMinMargin : RECT{printer, printer, printer, printer};
        DEVMODE start = mode_in(psd.hDevMode);
        if (!screen_ended(plat_x11_page_setup_dialog(psd.hwndOwner, start, margins, least, metric, psd.Flags, &answer)))
            return FALSE;
    } else if (!take_answer(dialogs().page_setups, plat_dialog_kind::page_setup, &answer)) {
        return FALSE;
    }
    if (!answer.ok)
        return FALSE;
    if ((answer.orientation && (psd.Flags & PSD_DISABLEORIENTATION)) || (answer.paper && (psd.Flags & PSD_DISABLEPAPER))
        || (answer.set_margins && (psd.Flags & PSD_DISABLEMARGINS))) {
        plat_fail("page setup answer changes a setting the dialog disabled");
        return FALSE;
    }
    DEVMODE mode = with_answer(mode_in(psd.hDevMode), answer.orientation, answer.paper);
    fill_page_setup(psd, mode, metric);
    if (answer.set_margins) {
        const RECT& m = answer.margins;
        psd.rtMargin = RECT{from_thousandths(m.left, metric), from_thousandths(m.top, metric), from_thousandths(m.right, metric),
                            from_thousandths(m.bottom, metric)};
    } else if (!(psd.Flags & PSD_MARGINS)) {
        LONG inch = metric ? 2540 : 1000;
        psd.rtMargin = RECT{inch, inch, inch, inch};
    }
    psd.hDevMode = put_mode(psd.hDevMode, mode);
    psd.hDevNames = put_names(psd.hDevNames);
    if (!psd.hDevMode || !psd.hDevNames)
        return fail(CDERR_MEMALLOCFAILURE);
    dialogs().log[index].ok = true;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Font.
struct chosen_font {
    std::string face;
    int points;
    LONG weight;
    bool italic;
};

chosen_font starting_font(const CHOOSEFONT& cf, int dpi)
{
    if (!(cf.Flags & CF_INITTOLOGFONTSTRUCT))
        return chosen_font{"Arial", 10, FW_NORMAL, false};
    const LOGFONT& log = *cf.lpLogFont;
    LONG height = log.lfHeight < 0 ? -log.lfHeight : log.lfHeight;
    int points = height ? static_cast<int>(std::lround(height * 72.0 / dpi)) : 10;
    return chosen_font{log.lfFaceName[0] ? log.lfFaceName : "Arial", points, log.lfWeight ? log.lfWeight : FW_NORMAL, log.lfItalic != 0};
}

LOGFONT logfont_of(const chosen_font& chosen, int dpi)
{
    LOGFONT font{};
    font.lfHeight = -static_cast<LONG>(std::lround(chosen.points * dpi / 72.0));
    font.lfWeight = chosen.weight;
    font.lfItalic = chosen.italic ? 1 : 0;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strncpy(font.lfFaceName, chosen.face.c_str(), LF_FACESIZE - 1);
    return font;
}

} // namespace

DWORD CommDlgExtendedError()
{
    return dialogs().error;
}

BOOL GetOpenFileNameA(LPOPENFILENAME ofn)
{
    return file_dialog(ofn, false);
}

BOOL GetSaveFileNameA(LPOPENFILENAME ofn)
{
    return file_dialog(ofn, true);
}

BOOL PrintDlgA(LPPRINTDLG pd)
{
    dialogs().error = 0;
    if (!pd)
        return fail(CDERR_INITIALIZATION);
    return (pd->Flags & PD_RETURNDEFAULT) ? print_defaults(*pd) : print_dialog(*pd);
}

BOOL PageSetupDlgA(LPPAGESETUPDLG psd)
{
    dialogs().error = 0;
    if (!psd)
        return fail(CDERR_INITIALIZATION);
    bool metric = (psd->Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0;
    if (!(psd->Flags & PSD_RETURNDEFAULT))
        return page_setup_dialog(*psd, metric);
    if (psd->hDevMode || psd->hDevNames)
        return fail(PDERR_RETDEFFAILURE);
    DEVMODE mode = printer_default_mode();
    fill_page_setup(*psd, mode, metric);
    if (!(psd->Flags & PSD_MARGINS)) {
        LONG inch = metric ? 2540 : 1000;
        psd->rtMargin = RECT{inch, inch, inch, inch};
    }
    psd->hDevMode = put_mode(nullptr, mode);
    psd->hDevNames = put_names(nullptr);
    return psd->hDevMode && psd->hDevNames ? TRUE : fail(CDERR_MEMALLOCFAILURE);
}

BOOL ChooseFontA(LPCHOOSEFONT cf)
{
    dialogs().error = 0;
    if (!cf || !cf->lpLogFont)
        return fail(CDERR_INITIALIZATION);
    if (!(cf->Flags & CF_BOTH))
        return fail(CFERR_NOFONTS);
    if ((cf->Flags & CF_LIMITSIZE) && cf->nSizeMax < cf->nSizeMin)
        return fail(CFERR_MAXLESSTHANMIN);
    record(plat_dialog_kind::font, cf->hwndOwner, cf->Flags);
    size_t index = dialogs().log.size() - 1;
    int dpi = cf->hDC ? GetDeviceCaps(cf->hDC, LOGPIXELSY) : 96;
    chosen_font start = starting_font(*cf, dpi);
    dialogs().log[index].initial_file = start.face;
    plat_font_answer answer;
    if (plat_x11_common_dialogs_on_screen()) {
        plat_screen_font_request request;
        request.owner = cf->hwndOwner;
        request.face = start.face;
        request.points = start.points;
        request.weight = start.weight;
        request.italic = start.italic;
        if (cf->Flags & CF_LIMITSIZE) {
            request.limit_size = true;
            request.min_points = cf->nSizeMin;
            request.max_points = cf->nSizeMax;
        }
        request.fixed_pitch_only = (cf->Flags & CF_FIXEDPITCHONLY) != 0;
        if (!screen_ended(plat_x11_font_dialog(request, &answer)))
            return FALSE;
        answer.colour = cf->rgbColors;  // no colour choice on screen: the program's stays
    } else if (!take_answer(dialogs().fonts, plat_dialog_kind::font, &answer)) {
        return FALSE;
    }
    if (!answer.ok)
        return FALSE;
    chosen_font font{answer.face.empty() ? start.face : answer.face, answer.point_size ? answer.point_size : start.points,
                     answer.weight ? answer.weight : start.weight, answer.italic};
    if ((cf->Flags & CF_LIMITSIZE) && (font.points < cf->nSizeMin || font.points > cf->nSizeMax)) {
        plat_fail("font dialog answer of %d points is outside %d..%d", font.points, cf->nSizeMin, cf->nSizeMax);
        return FALSE;
    }
    *cf->lpLogFont = logfont_of(font, dpi);
    cf->iPointSize = font.points * 10;
    if (cf->Flags & CF_EFFECTS)
        cf->rgbColors = answer.colour;
    WORD type = (cf->Flags & CF_PRINTERFONTS) && !(cf->Flags & CF_SCREENFONTS) ? PRINTER_FONTTYPE : SCREEN_FONTTYPE;
    cf->nFontType = static_cast<WORD>((font.weight >= FW_BOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE) | (font.italic ? ITALIC_FONTTYPE : 0) | type);
    dialogs().log[index].ok = true;
    dialogs().log[index].result = font.face;
    return TRUE;
}

BOOL ChooseColorA(LPCHOOSECOLOR cc)
{
    dialogs().error = 0;
    if (!cc || !cc->lpCustColors)
        return fail(CDERR_INITIALIZATION);
    record(plat_dialog_kind::colour, cc->hwndOwner, cc->Flags);
    size_t index = dialogs().log.size() - 1;
    plat_colour_answer answer;
    if (plat_x11_common_dialogs_on_screen()) {
        COLORREF start = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
        if (!screen_ended(plat_x11_colour_dialog(cc->hwndOwner, start, cc->lpCustColors, &answer)))
            return FALSE;
    } else if (!take_answer(dialogs().colours, plat_dialog_kind::colour, &answer)) {
        return FALSE;
    }
    if (!answer.ok)
        return FALSE;
    cc->rgbResult = answer.colour & 0xFFFFFF;
    dialogs().log[index].ok = true;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Test kit.
void plat_answer_file_dialog(const plat_file_answer& answer) { dialogs().files.push_back(answer); }
void plat_answer_print_dialog(const plat_print_answer& answer) { dialogs().prints.push_back(answer); }
void plat_answer_page_setup(const plat_page_setup_answer& answer) { dialogs().page_setups.push_back(answer); }
void plat_answer_font_dialog(const plat_font_answer& answer) { dialogs().fonts.push_back(answer); }
void plat_answer_colour_dialog(const plat_colour_answer& answer) { dialogs().colours.push_back(answer); }

const std::vector<plat_common_dialog_record>& plat_common_dialog_log()
{
    return dialogs().log;
}
