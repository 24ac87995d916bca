#include "connections/connection_link.h"

int32_t connection_wait_active = 0;
int32_t connection_reply_code = 0;

void set_connection_reply_code(int32_t code)
{
    connection_reply_code = code;
}

void connection_reply_status() {}
void step_connection_progress(const char*) {}
void close_connection_progress() {}
