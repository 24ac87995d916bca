// The running exchange with the connection-design program: its reply code, progress window and
// the wait for its answers. The program is not installed here, so nothing is ever awaited.
#pragma once

#include <cstdint>

extern int32_t connection_wait_active;   // 1 while the progress window waits for the program
extern int32_t connection_reply_code;    // 0 while no reply is awaited

void set_connection_reply_code(int32_t code);
void connection_reply_status();
void step_connection_progress(const char* text);   // text may be null
void close_connection_progress();
