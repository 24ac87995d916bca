// The dialog manager: dialogs from templates (modal and modeless), the dialog class "#32770",
// DefDlgProc, the keyboard interface (IsDialogMessage) and the item helpers.
#pragma once

#include "platform/win_types.h"
#include "platform/controls.h"
#include "platform/message.h"

// ---------------------------------------------------------------------------------------------
// Dialog styles.
#define DS_ABSALIGN 0x0001L
#define DS_SYSMODAL 0x0002L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

#define IDC_STATIC (-1)

// The dialog class.
#define DLGWINDOWEXTRA 30

// Window data of dialogs (pointer-sized slots).
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#define DWL_MSGRESULT DWLP_MSGRESULT
#define DWL_DLGPROC DWLP_DLGPROC
#define DWL_USER DWLP_USER

// Dialog messages.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
#define DC_HASDEFID 0x534B

// WM_GETDLGCODE answers.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// ---------------------------------------------------------------------------------------------
// In-memory templates (DialogBoxIndirectParam, CreateDialogIndirectParam): the binary layout of
// the platform. After DLGTEMPLATE come the menu, class and title as UTF-16 strings (0x0000 for
// none, 0xFFFF and an ordinal for a number), with DS_SETFONT the point size and the face; each
// item starts on a DWORD boundary, followed by its class (0xFFFF and 0x0080 Button, 0x0081 Edit,
// 0x0082 Static, 0x0083 ListBox, 0x0084 ScrollBar, 0x0085 ComboBox, or a string), its title and
// a WORD count of creation data bytes.
#pragma pack(push, 2)
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE, *LPDLGTEMPLATE;
typedef const DLGTEMPLATE* LPCDLGTEMPLATE;

typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE, *PDLGITEMTEMPLATE;
#pragma pack(pop)

// ---------------------------------------------------------------------------------------------
// Dialogs. Modal dialogs run a nested loop with their owner (the top-level window of `parent`)
// disabled and return EndDialog's result, -1 when the dialog cannot be made. Modeless ones are
// driven by the program's loop through IsDialogMessage.
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc,
                               LPARAM param);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc,
                               LPARAM param);
inline INT_PTR DialogBox(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc)
{
    return DialogBoxParam(instance, template_name, parent, proc, 0);
}
inline INT_PTR DialogBoxIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc)
{
    return DialogBoxIndirectParam(instance, dialog_template, parent, proc, 0);
}
inline HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc)
{
    return CreateDialogParam(instance, template_name, parent, proc, 0);
}
inline HWND CreateDialogIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc)
{
    return CreateDialogIndirectParam(instance, dialog_template, parent, proc, 0);
}

// Ends a modal dialog after the message being handled; the result may be any INT_PTR. On a
// modeless dialog it only hides it, as on the platform.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Dialog units: GetDialogBaseUnits gives the system font's (LOWORD width, HIWORD height);
// MapDialogRect converts with the dialog's own font.
LONG GetDialogBaseUnits();
BOOL MapDialogRect(HWND dialog, LPRECT rect);

// The keyboard interface: Tab, arrows, Enter, Esc, mnemonics and F1. Takes (translates and
// dispatches) every message meant for the dialog or its controls and returns TRUE for them.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Items. A missing item reads as empty text, unchecked and 0 without failing.
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR text, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);

// Help context ids carried by WM_HELP's HELPINFO.
BOOL SetWindowContextHelpId(HWND window, DWORD context);
DWORD GetWindowContextHelpId(HWND window);

#define DialogBoxParamA DialogBoxParam
#define DialogBoxIndirectParamA DialogBoxIndirectParam
#define CreateDialogParamA CreateDialogParam
#define CreateDialogIndirectParamA CreateDialogIndirectParam
#define DialogBoxA DialogBox
#define CreateDialogA CreateDialog
#define DefDlgProcA DefDlgProc
#define IsDialogMessageA IsDialogMessage
#define SetDlgItemTextA SetDlgItemText
#define GetDlgItemTextA GetDlgItemText
#define SendDlgItemMessageA SendDlgItemMessage
