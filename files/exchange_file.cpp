#include "files/exchange_file.h"

int write_exchange_file(const char* /*path*/)
{
    return 0;
}
