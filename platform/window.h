// The window manager: classes, windows, their data, text, geometry, state and enumeration.
// Messages, input, painting and clocks have their own headers, included here.
#pragma once

#include "platform/win_types.h"
#include "platform/rect.h"
#include "platform/clock.h"
#include "platform/message.h"
#include "platform/input.h"
#include "platform/paint.h"

// ---------------------------------------------------------------------------------------------
// Structures carried by window messages.
typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS, WNDCLASSA, *PWNDCLASS, *LPWNDCLASS;

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEX, WNDCLASSEXA, *PWNDCLASSEX, *LPWNDCLASSEX;

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCT, CREATESTRUCTA, *LPCREATESTRUCT;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

typedef struct tagNCCALCSIZE_PARAMS {
    RECT rgrc[3];
    PWINDOWPOS lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

typedef struct tagSTYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

// WM_HELP.
typedef struct tagHELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
} HELPINFO, *LPHELPINFO;
#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002

#define MAKEINTATOM(i) ((LPCSTR)((ULONG_PTR)((WORD)(i))))

// ---------------------------------------------------------------------------------------------
// Classes. Names compare without case; GetClassName gives the name as registered.
ATOM RegisterClass(const WNDCLASS* window_class);
ATOM RegisterClassEx(const WNDCLASSEX* window_class);
BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, LPWNDCLASS window_class);
BOOL GetClassInfoEx(HINSTANCE instance, LPCSTR class_name, LPWNDCLASSEX window_class);
int GetClassName(HWND window, LPSTR name, int size);
// Class data; pointer-sized here, so the Ptr forms are the same calls.
ULONG_PTR GetClassLong(HWND window, int index);
ULONG_PTR SetClassLong(HWND window, int index, LONG_PTR value);
inline ULONG_PTR GetClassLongPtr(HWND window, int index) { return GetClassLong(window, index); }
inline ULONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value)
{
    return SetClassLong(window, index, value);
}

// ---------------------------------------------------------------------------------------------
// Windows.
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu_or_id, HINSTANCE instance,
                    LPVOID param);
inline HWND CreateWindow(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu_or_id, HINSTANCE instance,
                         LPVOID param)
{
    return CreateWindowEx(0, class_name, title, style, x, y, width, height, parent, menu_or_id,
                          instance, param);
}
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);
HWND SetParent(HWND window, HWND new_parent);
HWND GetAncestor(HWND window, UINT flags);
HWND GetWindow(HWND window, UINT command);
HWND GetTopWindow(HWND window);
HWND GetNextWindow(HWND window, UINT command);
HWND GetDesktopWindow();
int GetDlgCtrlID(HWND window);
HWND GetDlgItem(HWND parent, int id);

// Window data. Pointer-sized on this build so that a record pointer in GWL_USERDATA survives;
// the Ptr forms are the same calls. Extra bytes at offsets >= 0 hold one value per offset.
LONG_PTR GetWindowLong(HWND window, int index);
LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value);
inline LONG_PTR GetWindowLongPtr(HWND window, int index) { return GetWindowLong(window, index); }
inline LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    return SetWindowLong(window, index, value);
}
WORD GetWindowWord(HWND window, int index);
WORD SetWindowWord(HWND window, int index, WORD value);

// Text.
int GetWindowText(HWND window, LPSTR text, int size);
BOOL SetWindowText(HWND window, LPCSTR text);
int GetWindowTextLength(HWND window);

// Menus of top-level windows.
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);

// State.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL CloseWindow(HWND window);
BOOL OpenIcon(HWND window);

// Geometry.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND window);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);

// Enumeration and search.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM param);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
HWND FindWindow(LPCSTR class_name, LPCSTR title);
HWND FindWindowEx(HWND parent, HWND child_after, LPCSTR class_name, LPCSTR title);

// System metrics of the (virtual) screen and the fixed non-client sizes.
int GetSystemMetrics(int index);
BOOL SystemParametersInfo(UINT action, UINT uparam, PVOID pparam, UINT winini);

#define RegisterClassA RegisterClass
#define RegisterClassExA RegisterClassEx
#define UnregisterClassA UnregisterClass
#define GetClassInfoA GetClassInfo
#define GetClassInfoExA GetClassInfoEx
#define GetClassNameA GetClassName
#define GetClassLongA GetClassLong
#define SetClassLongA SetClassLong
#define GetClassLongPtrA GetClassLongPtr
#define SetClassLongPtrA SetClassLongPtr
#define CreateWindowExA CreateWindowEx
#define CreateWindowA CreateWindow
#define GetWindowLongA GetWindowLong
#define SetWindowLongA SetWindowLong
#define GetWindowLongPtrA GetWindowLongPtr
#define SetWindowLongPtrA SetWindowLongPtr
#define GetWindowTextA GetWindowText
#define SetWindowTextA SetWindowText
#define GetWindowTextLengthA GetWindowTextLength
#define FindWindowA FindWindow
#define FindWindowExA FindWindowEx
#define SystemParametersInfoA SystemParametersInfo
