// The built-in libraries: a fixed handle each, a load count, and their entry points by name.
#include "platform/library.h"

#include "platform/gdiplus.h"
#include "platform/system.h"
#include "platform/testing_core.h"
#include "platform/testing_print.h"

#include <cstring>
#include <string>
#include <strings.h>

namespace {

struct entry_point {
    const char* name;
    FARPROC address;
};

template <class F>
FARPROC as_farproc(F function)
{
    // Through the one function type every other converts to without complaint.
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

const entry_point gdiplus_entries[] = {
    {"GdiplusStartup", as_farproc(GdiplusStartup)},
    {"GdiplusShutdown", as_farproc(GdiplusShutdown)},
    {"GdipCreateFromHDC", as_farproc(GdipCreateFromHDC)},
    {"GdipDeleteGraphics", as_farproc(GdipDeleteGraphics)},
    {"GdipSetPageUnit", as_farproc(GdipSetPageUnit)},
    {"GdipSetSmoothingMode", as_farproc(GdipSetSmoothingMode)},
    {"GdipSetClipHrgn", as_farproc(GdipSetClipHrgn)},
    {"GdipGetNearestColor", as_farproc(GdipGetNearestColor)},
    {"GdipCreateSolidFill", as_farproc(GdipCreateSolidFill)},
    {"GdipCreateHatchBrush", as_farproc(GdipCreateHatchBrush)},
    {"GdipCreateTexture", as_farproc(GdipCreateTexture)},
    {"GdipDeleteBrush", as_farproc(GdipDeleteBrush)},
    {"GdipGetHatchStyle", as_farproc(GdipGetHatchStyle)},
    {"GdipGetHatchForegroundColor", as_farproc(GdipGetHatchForegroundColor)},
    {"GdipGetHatchBackgroundColor", as_farproc(GdipGetHatchBackgroundColor)},
    {"GdipFillPolygonI", as_farproc(GdipFillPolygonI)},
    {"GdipFillPolygon2I", as_farproc(GdipFillPolygon2I)},
    {"GdipCreateBitmapFromResource", as_farproc(GdipCreateBitmapFromResource)},
    {"GdipBitmapGetPixel", as_farproc(GdipBitmapGetPixel)},
    {"GdipBitmapSetPixel", as_farproc(GdipBitmapSetPixel)},
    {"GdipGetImageWidth", as_farproc(GdipGetImageWidth)},
    {"GdipGetImageHeight", as_farproc(GdipGetImageHeight)},
    {"GdipBitmapLockBits", as_farproc(GdipBitmapLockBits)},
    {"GdipBitmapUnlockBits", as_farproc(GdipBitmapUnlockBits)},
    {"GdipDisposeImage", as_farproc(GdipDisposeImage)},
};

struct library {
    const char* name;
    HMODULE handle;
    const entry_point* entries;
    size_t entry_count;
    int loads;
};

library libraries[] = {
    {"gdiplus", reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x6D000000)), gdiplus_entries,
     sizeof gdiplus_entries / sizeof gdiplus_entries[0], 0},
};

bool gdiplus_present = true;

void reset_for_test(bool)
{
    gdiplus_present = true;
    for (library& l : libraries)
        l.loads = 0;
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

// "C:\\Windows\\gdiplus.DLL" and "gdiplus" name the same library.
std::string base_name(const char* name)
{
    std::string text = name;
    size_t slash = text.find_last_of("/\\");
    if (slash != std::string::npos)
        text = text.substr(slash + 1);
    if (text.size() > 4 && strcasecmp(text.c_str() + text.size() - 4, ".dll") == 0)
        text.resize(text.size() - 4);
    return text;
}

library* loaded(HMODULE module)
{
    for (library& l : libraries)
        if (l.handle == module && module && l.loads > 0)
            return &l;
    return nullptr;
}

} // namespace

HMODULE LoadLibraryA(LPCSTR name)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string base = base_name(name);
    for (library& l : libraries) {
        if (strcasecmp(base.c_str(), l.name) != 0)
            continue;
        if (&l == &libraries[0] && !gdiplus_present)
            break;
        ++l.loads;
        return l.handle;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    library* l = loaded(module);
    if (!l) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    --l->loads;
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    library* l = loaded(module);
    if (!l) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (name && !IS_INTRESOURCE(name))
        for (size_t i = 0; i < l->entry_count; ++i)
            if (std::strcmp(l->entries[i].name, name) == 0)
                return l->entries[i].address;
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

void plat_set_gdiplus_present(bool present)
{
    gdiplus_present = present;
}
