// Test kit for the shell part of the layer: the Internet state and the addresses that answer,
// as headless runs see them. Both reset to "offline, nothing answers" when a test begins.
#pragma once

#include "platform/win_types.h"

// The state InternetGetConnectedState reports: online or not, with its INTERNET_CONNECTION_*
// flags (a modem connection is INTERNET_CONNECTION_MODEM).
void plat_set_internet_state(bool online, DWORD flags);

// Makes InternetCheckConnection answer TRUE for this exact address. Each check is recorded as
// an "internet-check" event with the address.
void plat_set_address_reachable(const char* url, bool reachable);
