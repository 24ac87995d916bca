#include "connections/connection_exchange.h"

char connection_exchange_path[751] = "";

void prepare_connection_exchange()
{
    connection_exchange_path[0] = 0;
}

int32_t connection_program_installed()
{
    return 0;
}
