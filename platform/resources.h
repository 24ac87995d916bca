// Resources: strings, menus, accelerators, dialog templates, bitmaps, icons, cursors, sounds and
// raw data, compiled at build time from our resource scripts (platform/rescomp) into tables that
// the program registers at start-up. The loaders take Win32's names, arguments and results.
//
// There is one module: NULL and GetModuleHandle(NULL) both name the program's resources, and a
// NULL instance also reaches the built-in icons and cursors (IDI_*, IDC_*). Names are numbers
// (MAKEINTRESOURCE) or texts compared without case.
#pragma once

#include "platform/win_types.h"

// ---------------------------------------------------------------------------------------------
// Resource types.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// Built-in icons and cursors, loaded with a NULL instance.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

// LoadImage.
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_VGACOLOR 0x00000080
#define LR_LOADMAP3DCOLORS 0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_SHARED 0x00008000

// DrawIconEx.
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008

typedef struct _ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

// PlaySound.
#define SND_SYNC 0x00000000
#define SND_ASYNC 0x00000001
#define SND_NODEFAULT 0x00000002
#define SND_MEMORY 0x00000004
#define SND_LOOP 0x00000008
#define SND_NOSTOP 0x00000010
#define SND_PURGE 0x00000040
#define SND_NOWAIT 0x00002000
#define SND_ALIAS 0x00010000
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004

// ---------------------------------------------------------------------------------------------
// Loaders.

// Copies at most size - 1 characters and a terminator; returns the characters copied, 0 when the
// string is missing or empty (ERROR_RESOURCE_NAME_NOT_FOUND when missing). With size 0 the
// buffer receives a read-only pointer to the whole string and its length is returned.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);

// Bitmaps are DIB sections of 24 bits per pixel rendered from the SVG (transparent parts show
// the button face grey RGB(192,192,192)). LR_SHARED is honoured for icons and cursors only;
// each bitmap load makes a bitmap the caller deletes.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
HICON CopyIcon(HICON icon);
// The caller deletes hbmMask and hbmColor (a 32-bit DIB section with alpha).
BOOL GetIconInfo(HICON icon, PICONINFO info);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker_brush, UINT flags);

#define LoadString LoadStringA
#define LoadMenu LoadMenuA
#define LoadAccelerators LoadAcceleratorsA
#define LoadBitmap LoadBitmapA
#define LoadImage LoadImageA
#define LoadIcon LoadIconA
#define LoadCursor LoadCursorA

// Raw access. A bitmap reads as a packed DIB: BITMAPINFOHEADER (40 bytes, positive height =
// bottom-up, 24 bits per pixel, BI_RGB, no colour table), then rows padded to four bytes.
// Strings read as Win32 blocks of sixteen counted UTF-16 strings and accelerator tables as
// Win32 eight-byte entries; icons and cursors as their SVG text; menus and dialogs as the
// tables below (plat_menu_resource, plat_dialog_template). The language is ignored.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL data);

#define FindResource FindResourceA
#define FindResourceEx FindResourceExA

// Sound resources are type "WAVE". Headless, a sound that exists is recorded as a "sound" event
// (plat_log_event) with its name, or file path, and TRUE returned; stopping (NULL or
// SND_PURGE) records an empty text. A missing sound returns FALSE.
BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);
#define PlaySound PlaySoundA

// ---------------------------------------------------------------------------------------------
// Compiled resource tables, as rescomp writes them.

// A name: a text when `text` is set, else the number `id`.
struct plat_res_name {
    const char* text;
    WORD id;
};

struct plat_string_resource {
    WORD id;
    WORD length;
    const char* text;  // Windows-1252, terminated
};

// Items in template order; a popup's `children` items follow it directly (recursively).
struct plat_menu_item_resource {
    UINT flags;  // MF_* (MF_POPUP, MF_SEPARATOR, MF_GRAYED, ...)
    UINT id;
    const char* text;
    UINT children;
};

struct plat_menu_resource {
    plat_res_name name;
    const plat_menu_item_resource* items;
    UINT top_count;  // items of the menu itself
};

struct plat_accel_resource {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct plat_accel_table_resource {
    plat_res_name name;
    const plat_accel_resource* entries;
    UINT count;
};

// A dialog template for the dialog manager: geometry in dialog units, styles with the Win32
// resource compiler's defaults already applied, controls in template order.
struct plat_dialog_control {
    const char* class_name;  // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox", ...
    plat_res_name text;      // the text, or an image resource name (ICON controls)
    INT id;
    DWORD style;
    DWORD exstyle;
    SHORT x, y, cx, cy;
};

struct plat_dialog_template {
    plat_res_name name;
    DWORD style;
    DWORD exstyle;
    SHORT x, y, cx, cy;
    const char* caption;     // "" without CAPTION
    plat_res_name menu;      // {nullptr, 0}: no menu
    const char* class_name;  // nullptr: the dialog class "#32770"
    WORD font_size;          // points; 0 without FONT
    const char* font_face;   // nullptr without FONT
    const plat_dialog_control* controls;
    UINT control_count;
};

struct plat_image_resource {
    plat_res_name name;
    WORD type;  // 2 = RT_BITMAP, 14 = RT_GROUP_ICON, 12 = RT_GROUP_CURSOR
    const unsigned char* svg;
    DWORD svg_size;
    INT width, height;  // the size the script gives, else the SVG's own
    INT hotspot_x, hotspot_y;
};

struct plat_raw_resource {
    plat_res_name type;  // RT_RCDATA, RT_STRING, RT_ACCELERATOR or "WAVE"
    plat_res_name name;
    const unsigned char* data;
    DWORD size;
};

struct plat_resource_set {
    const plat_string_resource* strings;
    UINT string_count;
    const plat_menu_resource* menus;
    UINT menu_count;
    const plat_accel_table_resource* accelerators;
    UINT accelerator_count;
    const plat_dialog_template* dialogs;
    UINT dialog_count;
    const plat_image_resource* images;
    UINT image_count;
    const plat_raw_resource* raws;
    UINT raw_count;
};

// Adds a set to the program's module; registering the same set again does nothing. Sets are
// searched in the order they were registered.
void plat_register_resources(const plat_resource_set* set);

// The dialog manager's look-up; NULL with ERROR_RESOURCE_NAME_NOT_FOUND when missing.
const plat_dialog_template* plat_find_dialog_template(HINSTANCE instance, LPCSTR name);
