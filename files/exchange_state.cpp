#include "files/exchange_state.h"

int32_t exchange_list_counts[3] = {0, 0, 0};
char model_writer_exchange_text[exchange_text_size] = "";

void reset_exchange_state()
{
    for (int32_t& count : exchange_list_counts)
        count = 0;
    model_writer_exchange_text[0] = '\0';
}

int32_t reactions_available()
{
    return 0;
}
