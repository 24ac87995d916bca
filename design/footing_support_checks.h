// Checks of the foundation elements around the footing design.
#pragma once

// The beams against the point supports, before the footings are designed; nothing is read back.
void check_beams_on_supports();

// Overlaps between footings, and between footings and mats, go to the warning log.
void footing_overlap_check();
