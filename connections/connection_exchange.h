// The exchange with the connection-design program, a separate install.
#pragma once

#include <cstdint>

// The exchange file in the connection program's folder; empty while it is not installed.
extern char connection_exchange_path[751];

// At start-up: finds an installed connection-design program and sets the exchange file's path.
// The program is not installed on this machine, so the path stays empty.
void prepare_connection_exchange();

// Non-zero when the connection-design program is installed; 0 here.
int32_t connection_program_installed();
