// More about the user and the machine: the user's display and account names, the machine's DNS
// host names, new GUIDs, and the user's date and time formats.
//
// Names: the display name is the account's full name (the passwd entry's comment up to its first
// comma), the account name "HOST\user" with the NetBIOS computer name. The locale is a fixed US
// English one: short date "M/d/yyyy", long date "dddd, MMMM d, yyyy", year-month "MMMM yyyy",
// time "h:mm:ss tt".
#pragma once

#include "platform/win_types.h"

typedef BYTE BOOLEAN;
typedef ULONG* PULONG;

typedef enum {
    NameUnknown = 0,
    NameFullyQualifiedDN = 1,
    NameSamCompatible = 2,
    NameDisplay = 3,
    NameUniqueId = 6,
    NameCanonical = 7,
    NameUserPrincipal = 8,
} EXTENDED_NAME_FORMAT;

typedef enum {
    ComputerNameNetBIOS = 0,
    ComputerNameDnsHostname = 1,
    ComputerNameDnsDomain = 2,
    ComputerNameDnsFullyQualified = 3,
    ComputerNamePhysicalNetBIOS = 4,
    ComputerNamePhysicalDnsHostname = 5,
    ComputerNamePhysicalDnsDomain = 6,
    ComputerNamePhysicalDnsFullyQualified = 7,
} COMPUTER_NAME_FORMAT;

#define ERROR_NONE_MAPPED 1332L
#define ERROR_NO_SUCH_DOMAIN 1355L

// Sizes count characters; on success without the terminator, on ERROR_MORE_DATA with it.
// NameSamCompatible and NameDisplay are served; others fail with ERROR_NONE_MAPPED, as does
// NameDisplay for an account without a full name.
BOOLEAN GetUserNameExA(EXTENDED_NAME_FORMAT format, LPSTR buffer, PULONG size);
#define GetUserNameEx GetUserNameExA
// The host name (up to its first dot), the domain after it, or both; the NetBIOS forms as
// GetComputerName gives them.
BOOL GetComputerNameExA(COMPUTER_NAME_FORMAT format, LPSTR buffer, LPDWORD size);
#define GetComputerNameEx GetComputerNameExA

// ---------------------------------------------------------------------------------------------
// GUIDs: random (version 4) identifiers.
#ifndef GUID_DEFINED
#define GUID_DEFINED
typedef struct _GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID;
#endif
typedef GUID UUID;
typedef long HRESULT;
#define S_OK ((HRESULT)0L)
#define E_FAIL ((HRESULT)0x80004005L)
#define RPC_S_OK 0L

HRESULT CoCreateGuid(GUID* guid);
long UuidCreate(UUID* uuid);

// ---------------------------------------------------------------------------------------------
// Locale.
typedef DWORD LCID;
typedef DWORD LCTYPE;
#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_NOUSEROVERRIDE 0x80000000
#define LOCALE_STIMEFORMAT 0x00001003
#define LOCALE_SSHORTDATE 0x0000001F
#define LOCALE_SLONGDATE 0x00000020
#define LOCALE_SYEARMONTH 0x00001006

#define DATE_SHORTDATE 0x00000001
#define DATE_LONGDATE 0x00000002
#define DATE_YEARMONTH 0x00000008
#define TIME_NOMINUTESORSECONDS 0x00000001
#define TIME_NOSECONDS 0x00000002
#define TIME_NOTIMEMARKER 0x00000004
#define TIME_FORCE24HOURFORMAT 0x00000008

// The format pictures above for the LOCALE_S* types; ERROR_INVALID_FLAGS for others. Size 0
// asks for the size needed, terminator included (so do the format calls below).
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size);
#define GetLocaleInfo GetLocaleInfoA

// A date (null: today) in `format` or, without one, in the DATE_* form. Pictures take d, dd,
// ddd, dddd, M, MM, MMM, MMMM, y, yy, yyyy and 'quoted' text.
int GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR buffer, int size);
#define GetDateFormat GetDateFormatA
// A time (null: now) in `format` or the locale's; h, hh, H, HH, m, mm, s, ss, t, tt and 'quoted'
// text. The TIME_* flags drop parts as the platform does (with the separator before them).
int GetTimeFormatA(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR buffer, int size);
#define GetTimeFormat GetTimeFormatA
