// Handing the model between the programs of the line and telling the companion programs about it.
#pragma once

// Tells a running spread-footing program which product and model run here. The footing program
// is a separate install, not present on this machine, so there is nothing to tell.
void send_to_footing_program();
