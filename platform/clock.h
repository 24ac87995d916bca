// Clocks and sleeping. In test mode (testing_core.h) every clock is virtual: it moves only when
// a test advances it, when Sleep is called, or when a message loop would wait for a timer.
#pragma once

#include "platform/win_types.h"

DWORD GetTickCount();
ULONGLONG GetTickCount64();
DWORD timeGetTime();
void GetSystemTime(LPSYSTEMTIME time);
void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTimeAsFileTime(LPFILETIME time);
BOOL SystemTimeToFileTime(const SYSTEMTIME* system_time, LPFILETIME file_time);
BOOL FileTimeToSystemTime(const FILETIME* file_time, LPSYSTEMTIME system_time);
void Sleep(DWORD milliseconds);

// Processor time in milliseconds, for stopwatches the program reads as "clock ticks / 1000".
// Virtual in test mode: the tick count plus 1 ms for every earlier reading, so that a busy
// wait on it ends.
int64_t plat_clock_ms();
