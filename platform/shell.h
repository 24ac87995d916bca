// The shell's open action and the machine's Internet state: opening a document or a web page
// with the desktop's own program (ShellExecute), whether the machine is online
// (InternetGetConnectedState) and whether an address answers (InternetCheckConnection).
//
// Headless nothing is started and no address is contacted: a launch is recorded as a "launch"
// event (plat_events) with the verb and the target, "open <file>", and the Internet state and
// the addresses that answer come from the test kit (platform/testing_shell.h): offline unless
// a test says otherwise.
#pragma once

#include "platform/win_types.h"

// ShellExecute: results above 32 mean success; these codes mean failure.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_NOASSOC 31

// Opens `file` (a path, or an address such as "https://...") with the desktop's program for it.
// Only the "open" verb (or a null verb) is served; the desktop's opener takes the target alone,
// so `parameters` and `directory` are not used.
// A local file that does not exist gives SE_ERR_FNF and starts nothing.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show);
#define ShellExecute ShellExecuteA

#define INTERNET_CONNECTION_MODEM 0x01
#define INTERNET_CONNECTION_LAN 0x02
#define INTERNET_CONNECTION_PROXY 0x04
#define INTERNET_CONNECTION_OFFLINE 0x20
#define INTERNET_CONNECTION_CONFIGURED 0x40

// TRUE when the machine has a route to the outside; `flags` receives INTERNET_CONNECTION_*.
BOOL InternetGetConnectedState(LPDWORD flags, DWORD reserved);

#define FLAG_ICC_FORCE_CONNECTION 0x00000001

// TRUE when the address's host accepts a connection on the address's port (80 for "http://",
// 443 for "https://"); gives up after 3 seconds.
BOOL InternetCheckConnectionA(LPCSTR url, DWORD flags, DWORD reserved);
#define InternetCheckConnection InternetCheckConnectionA
