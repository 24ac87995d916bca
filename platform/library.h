// Libraries loaded at run time. The only ones are built in: "gdiplus" (GDI+'s flat calls, see
// gdiplus.h). Names match without case, with or without ".dll" and a folder.
#pragma once

#include "platform/win_types.h"

#ifndef ERROR_PROC_NOT_FOUND
#define ERROR_PROC_NOT_FOUND 127L
#endif

// NULL with ERROR_MOD_NOT_FOUND for any other name (and for GDI+ when the test kit made it
// absent). Each load counts; FreeLibrary undoes one.
HMODULE LoadLibraryA(LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// An entry point by name; the caller casts it to the entry's real type.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

#define LoadLibrary LoadLibraryA
