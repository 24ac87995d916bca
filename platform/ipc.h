// Messages between processes of the program. Each process listens on a local socket named after
// its pid in the user's runtime folder (the named mutexes' folder) and lists its top-level windows
// (class, title, handle, minimised) in a small directory file beside it. FindWindow falls back to
// the other processes' directories and returns a handle that stands for the remote window, in a
// range of its own; SendMessage, PostMessage, IsWindow, IsIconic, ShowWindow and
// SetForegroundWindow then reach the other process through its socket.
//
// Incoming messages are served when the receiver's message loop looks for work, as Win32 serves
// messages sent from another thread: posted ones join the queue, sent ones run the window
// procedure and their result travels back. WM_COPYDATA blocks are copied into the receiver, whose
// procedure sees a COPYDATASTRUCT in its own memory, valid until it returns.
//
// The program's processes open their channel on their message loop's first look; test processes
// open it with plat_ipc_start (and it closes when the test ends).
#pragma once

#include "platform/win_types.h"

typedef struct tagCOPYDATASTRUCT {
    ULONG_PTR dwData;
    DWORD cbData;
    PVOID lpData;
} COPYDATASTRUCT, *PCOPYDATASTRUCT;

#define ERROR_MESSAGE_SYNC_ONLY 1159L

#define SMTO_NORMAL 0x0000
#define SMTO_BLOCK 0x0001
#define SMTO_ABORTIFHUNG 0x0002
#define SMTO_NOTIMEOUTIFNOTHUNG 0x0008
#define SMTO_ERRORONEXIT 0x0020

// Sends and waits at most `timeout_ms`; while waiting the caller's own channel is served, so two
// processes sending to each other cannot deadlock. 0 with ERROR_TIMEOUT when time ran out.
LRESULT SendMessageTimeoutA(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags,
                            UINT timeout_ms, DWORD_PTR* result);
#define SendMessageTimeout SendMessageTimeoutA

// Opens this process's channel (idempotent); false when the runtime folder or socket cannot be had.
bool plat_ipc_start();
// Closes it and removes its socket and directory files.
void plat_ipc_stop();
bool plat_ipc_running();

// ---------------------------------------------------------------------------------------------
// For the window manager and the process calls.

// Serves what has arrived and refreshes the directory; the message loop calls it each time it
// looks for a message. Opens the channel first in a program (not in test mode).
void plat_ipc_poll();
// The loop is about to wait: the process has become input-idle (WaitForInputIdle).
void plat_ipc_waiting();
// True when the process `pid` has listed itself as input-idle.
bool plat_ipc_process_idle(int pid);

// The remote side of the window calls. plat_is_remote_window tells whether a handle lies in the
// remote range at all (stale or not); the others fail as Win32 does for a window that has gone.
bool plat_is_remote_window(HWND window);
HWND plat_remote_find_window(LPCSTR class_name, LPCSTR title);
BOOL plat_remote_is_window(HWND window);
BOOL plat_remote_is_iconic(HWND window);
LRESULT plat_remote_send(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
BOOL plat_remote_post(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
BOOL plat_remote_show_window(HWND window, int command);
BOOL plat_remote_set_foreground(HWND window);
