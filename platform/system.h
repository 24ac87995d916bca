// System basics: the last-error code and its texts, kernel handles (CloseHandle, waits), the
// program's module, memory blocks (Global*/Local*), named mutexes, computer and user names.
#pragma once

#include "platform/win_types.h"
#include "platform/memory.h"

#include <cstdarg>

// ---------------------------------------------------------------------------------------------
// Error codes beyond the common ones of win_types.h.
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_CURRENT_DIRECTORY 16L
#define ERROR_NOT_SAME_DEVICE 17L
#define ERROR_WRITE_PROTECT 19L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_GEN_FAILURE 31L
#define ERROR_LOCK_VIOLATION 33L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_CANNOT_MAKE 82L
#define ERROR_BUFFER_OVERFLOW 111L
#define ERROR_DISK_FULL 112L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_NOT_LOCKED 158L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_DIRECTORY 267L
#define ERROR_NOT_OWNER 288L
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_BADDB 1009L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_REGISTRY_CORRUPT 1015L
#define ERROR_KEY_DELETED 1018L
#define ERROR_CANT_RESOLVE_FILENAME 1921L

DWORD GetLastError();
void SetLastError(DWORD code);

// FormatMessage: FROM_SYSTEM gives a short English text, ending in CR LF as the platform's do,
// for the codes the layer sets. ALLOCATE_BUFFER makes `buffer` a LPSTR* that receives a block
// to free with LocalFree. Inserts are never expanded (our texts have none).
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FF
#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000

#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))

DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD message_id, DWORD language_id, LPSTR buffer,
                     DWORD size, va_list* arguments);
#define FormatMessage FormatMessageA

// ---------------------------------------------------------------------------------------------
// Kernel handles: files, searches, mutexes (and later processes) share one table of handle
// numbers. Numbers are never reused, so a stale handle fails with ERROR_INVALID_HANDLE.
#ifndef INFINITE
#define INFINITE 0xFFFFFFFF
#endif
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_ABANDONED 0x00000080L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)

BOOL CloseHandle(HANDLE handle);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// ---------------------------------------------------------------------------------------------
// The program's module. GetModuleHandle(NULL) is the program's one instance handle, a fixed
// non-null value; GetModuleFileName(NULL) is the executable's path (/proc/self/exe).
HMODULE GetModuleHandleA(LPCSTR module_name);
DWORD GetModuleFileNameA(HMODULE module, LPSTR file_name, DWORD size);
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA

// Computer and user names: the host name up to its first dot, upper-cased and cut to 15
// characters as a NetBIOS name is; the login name of the effective user.
#define MAX_COMPUTERNAME_LENGTH 15
#define UNLEN 256
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
#define GetComputerName GetComputerNameA
#define GetUserName GetUserNameA

// ---------------------------------------------------------------------------------------------
// Named mutexes, visible to every process of the user: a lock file per name in a runtime folder
// private to the user ($XDG_RUNTIME_DIR/grundo, else /tmp/grundo-<uid>, mode 0700). The mutex
// exists while any process holds a handle to it; a later CreateMutex of the same name returns a
// handle and sets ERROR_ALREADY_EXISTS. Ownership belongs to the process (the program has one
// thread); WaitForSingleObject takes it, ReleaseMutex gives it back. Lock files stay behind.
#define SYNCHRONIZE 0x00100000L
#define MUTEX_MODIFY_STATE 0x0001
#define MUTEX_ALL_ACCESS 0x001F0001

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initial_owner, LPCSTR name);
HANDLE OpenMutexA(DWORD access, BOOL inherit, LPCSTR name);
BOOL ReleaseMutex(HANDLE mutex);
#define CreateMutex CreateMutexA
#define OpenMutex OpenMutexA
