// The clipboard; on a desktop its text is also offered to and taken from the X selections.
// Data handed to SetClipboardData belongs to the clipboard from then on: memory blocks (CF_TEXT, CF_DIB) are
// freed and bitmaps (CF_BITMAP) deleted by it when it is emptied or the format is replaced.
// CF_BITMAP and CF_DIB stand in for each other: asking for the one that was not set makes it
// from the other.
#pragma once

#include "platform/win_types.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_DIB 8

#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

// Fails (ERROR_ACCESS_DENIED) while another window has the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees what the clipboard holds and makes the window that opened it the owner.
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard's own handle: read it, do not free it.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The format after `format` (0 starts), 0 after the last.
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
