// The toolbar button table of the running program.
#pragma once

// Builds the table for the variant; for now the frame has no toolbars to fill.
void init_toolbar_buttons();
