// The multiple-document interface: the "MDICLIENT" window inside a frame, its child windows, the
// frame's and children's default procedures and the window list kept in the frame's menu.
#pragma once

#include "platform/win_types.h"
#include "platform/window.h"

#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002
#define MDITILE_ZORDER 0x0004
#define MDIS_ALLCHILDSTYLES 0x0001

// lpCreateParams of the MDICLIENT window: the menu that lists the children and the first id.
typedef struct tagCLIENTCREATESTRUCT {
    HANDLE hWindowMenu;
    UINT idFirstChild;
} CLIENTCREATESTRUCT, *LPCLIENTCREATESTRUCT;

// WM_MDICREATE's lParam; a child's CREATESTRUCT lpCreateParams points to it.
typedef struct tagMDICREATESTRUCTA {
    LPCSTR szClass;
    LPCSTR szTitle;
    HANDLE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
} MDICREATESTRUCTA, MDICREATESTRUCT, *LPMDICREATESTRUCTA, *LPMDICREATESTRUCT;

LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT DefMDIChildProcA(HWND child, UINT message, WPARAM wparam, LPARAM lparam);
HWND CreateMDIWindowA(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM param);
// Ctrl+F4 closes the active child, Ctrl+F6 and Ctrl+Tab (with Shift: backwards) go to the next.
BOOL TranslateMDISysAccel(HWND client, LPMSG message);

#define DefFrameProc DefFrameProcA
#define DefMDIChildProc DefMDIChildProcA
#define CreateMDIWindow CreateMDIWindowA
