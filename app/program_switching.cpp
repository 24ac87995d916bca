#include "app/program_switching.h"

void send_to_footing_program() {}
