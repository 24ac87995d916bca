// Starting other programs and watching them: CreateProcess with its process and thread handles
// in the kernel handle table, waits for exit and for the first idle message loop, exit codes and
// termination.
//
// The command line is split as the platform's C runtime splits it (spaces separate, double quotes
// group, backslashes before a quote escape it). The program is the application name when given,
// else the command line's first word; a Windows-style path is resolved like any other file name,
// and a bare name is looked up on PATH.
#pragma once

#include "platform/win_types.h"

#define STILL_ACTIVE 259

#define DEBUG_PROCESS 0x00000001
#define CREATE_SUSPENDED 0x00000004
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define CREATE_NO_WINDOW 0x08000000

#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESTDHANDLES 0x00000100

typedef struct _STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA;
typedef STARTUPINFOA STARTUPINFO;
typedef LPSTARTUPINFOA LPSTARTUPINFO;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

// Standard handles, console windows, environments and suspended starts are not served: the child
// inherits this process's standard streams and environment. CREATE_SUSPENDED and DEBUG_PROCESS
// fail with ERROR_INVALID_PARAMETER. A program that cannot be found fails with
// ERROR_FILE_NOT_FOUND and one that cannot be run with ERROR_ACCESS_DENIED.
BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES process_attributes,
                    LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles, DWORD creation_flags,
                    LPVOID environment, LPCSTR current_directory, LPSTARTUPINFOA startup_info,
                    LPPROCESS_INFORMATION process_information);
#define CreateProcess CreateProcessA

// STILL_ACTIVE while the process runs; its exit status when it ended (128 + the signal's number
// when a signal ended it, the given code when TerminateProcess did).
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exit_code);
BOOL TerminateProcess(HANDLE process, UINT exit_code);
DWORD GetProcessId(HANDLE process);
DWORD GetCurrentProcessId();

// Returns 0 once the child's message loop first waits (a program of ours says so through its
// channel, platform/ipc.h), or when the child ends first; WAIT_TIMEOUT when the time runs out
// (always so for a child that is not one of our programs); WAIT_FAILED for a handle that is no
// process.
DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds);
