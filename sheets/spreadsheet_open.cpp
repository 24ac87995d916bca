#include "sheets/spreadsheet_open.h"

void open_spreadsheet(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void open_spreadsheet_by_key(int32_t) {}
