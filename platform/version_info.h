// File versions. Our executables carry their version as a record in the ELF section
// ".grundo_version": a VS_FIXEDFILEINFO the build writes from the project's version. The block
// GetFileVersionInfo gives has the platform's VS_VERSIONINFO layout with that fixed part and no
// string tables, so VerQueryValue answers "\" only. A file without the record fails with
// ERROR_RESOURCE_TYPE_NOT_FOUND, as a file without a version resource does.
#pragma once

#include "platform/win_types.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDL
#define VS_FFI_STRUCVERSION 0x00010000L
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VS_FF_DEBUG 0x00000001L
#define VS_FF_PRERELEASE 0x00000002L
#define VOS__WINDOWS32 0x00000004L
#define VOS_NT_WINDOWS32 0x00040004L
#define VFT_UNKNOWN 0x00000000L
#define VFT_APP 0x00000001L
#define VFT_DLL 0x00000002L

typedef struct tagVS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
} VS_FIXEDFILEINFO;

// The size of the version block of `path` (0 when it has none); `handle` is set to 0.
DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle);
// Copies the version block into `data`; fails with ERROR_INSUFFICIENT_BUFFER when `size` is
// smaller than GetFileVersionInfoSize said.
BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, LPVOID data);
// Points `buffer` into `block`: "\" gives the VS_FIXEDFILEINFO. FALSE for anything else.
BOOL VerQueryValueA(LPCVOID block, LPCSTR sub_block, LPVOID* buffer, UINT* length);

#define GetFileVersionInfoSize GetFileVersionInfoSizeA
#define GetFileVersionInfo GetFileVersionInfoA
#define VerQueryValue VerQueryValueA
