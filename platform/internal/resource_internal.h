// What the parts of the layer need of the resources beyond the public calls: the look-ups the
// loaders share, and the pixels of icons and cursors for whoever shows them on screen.
#pragma once

#include "platform/resources.h"

#include <cairo.h>

#include <vector>

#ifndef ERROR_INVALID_CURSOR_HANDLE
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#endif
#ifndef ERROR_INVALID_ICON_HANDLE
#define ERROR_INVALID_ICON_HANDLE 1414L
#endif

// True for NULL and the program's instance; otherwise sets ERROR_INVALID_HANDLE.
bool plat_resource_module_ok(HINSTANCE instance);

// Registered resources by type and name (NULL and ERROR_RESOURCE_NAME_NOT_FOUND when missing).
// `image_type` is 2 (RT_BITMAP), 14 (RT_GROUP_ICON) or 12 (RT_GROUP_CURSOR).
const plat_image_resource* plat_find_image(HINSTANCE instance, LPCSTR name, WORD image_type);
const plat_raw_resource* plat_find_raw(HINSTANCE instance, LPCSTR type, LPCSTR name);

// The packed DIB of a bitmap resource at its own size, made on first use and kept.
const std::vector<BYTE>& plat_bitmap_dib(const plat_image_resource& image);

// An icon's or cursor's picture: a premultiplied ARGB32 image owned by the icon, and the hot
// spot in its pixels (the centre for icons). False for a stale handle.
bool plat_icon_image(HICON icon, cairo_surface_t** image, POINT* hotspot);
