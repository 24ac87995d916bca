#include "results/results_browser.h"

void open_results_browser(int32_t, int32_t, int32_t, int32_t, int32_t) {}
