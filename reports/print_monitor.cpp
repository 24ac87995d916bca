#include "reports/print_monitor.h"

print_monitor_record print_monitor_state = {};
