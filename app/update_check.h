// Newer installations of the program on the network server and on the update server.
#pragma once

#include <cstdint>

// On a network workstation: offers a newer installation from the server; 1 when its installer was
// started (the program then ends). For now there is never one to offer.
int32_t network_update_check();
