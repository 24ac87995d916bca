#include "app/gdiplus_loader.h"

gdiplus_entry_points gdiplus = {};
int32_t gdiplus_ready = 0;

namespace {

HMODULE gdiplus_library = nullptr;
ULONG_PTR gdiplus_token = 0;

template <typename Entry>
bool bind(Entry& entry, const char* name)
{
    // Through void(*)(), the one pointer type every function pointer converts to without warning.
    entry = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(gdiplus_library, name)));
    return entry != nullptr;
}

bool bind_all()
{
    bool all = true;
#define GRUNDO_BIND(name) all = bind(gdiplus.name, #name) && all
    GRUNDO_BIND(GdiplusStartup);
    GRUNDO_BIND(GdiplusShutdown);
    GRUNDO_BIND(GdipCreateFromHDC);
    GRUNDO_BIND(GdipSetClipHrgn);
    GRUNDO_BIND(GdipDeleteGraphics);
    GRUNDO_BIND(GdipCreateSolidFill);
    GRUNDO_BIND(GdipFillPolygon2I);
    GRUNDO_BIND(GdipDeleteBrush);
    GRUNDO_BIND(GdipSetPageUnit);
    GRUNDO_BIND(GdipGetNearestColor);
    GRUNDO_BIND(GdipCreateHatchBrush);
    GRUNDO_BIND(GdipGetHatchStyle);
    GRUNDO_BIND(GdipGetHatchForegroundColor);
    GRUNDO_BIND(GdipGetHatchBackgroundColor);
    GRUNDO_BIND(GdipCreateTexture);
    GRUNDO_BIND(GdipCreateBitmapFromResource);
    GRUNDO_BIND(GdipBitmapGetPixel);
    GRUNDO_BIND(GdipBitmapSetPixel);
    GRUNDO_BIND(GdipGetImageWidth);
    GRUNDO_BIND(GdipGetImageHeight);
    GRUNDO_BIND(GdipBitmapUnlockBits);
#undef GRUNDO_BIND
    return all;
}

void release_library()
{
    if (gdiplus_library)
        FreeLibrary(gdiplus_library);
    gdiplus_library = nullptr;
    gdiplus = {};
}

} // namespace

void load_gdiplus()
{
    if (gdiplus_ready)
        return;
    gdiplus_library = LoadLibrary("gdiplus");
    if (!gdiplus_library)
        return;
    // A missing entry point would be called through null later: treat it as no GDI+.
    if (!bind_all()) {
        release_library();
        return;
    }
    Gdiplus::GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
    if (gdiplus.GdiplusStartup(&gdiplus_token, &input, nullptr) != Gdiplus::Ok) {
        release_library();
        return;
    }
    gdiplus_ready = 1;
}

void unload_gdiplus()
{
    if (!gdiplus_ready)
        return;
    gdiplus.GdiplusShutdown(gdiplus_token);
    gdiplus_token = 0;
    release_library();
    gdiplus_ready = 0;
}
