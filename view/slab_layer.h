// The foundation slabs in the model view: unselected slabs as muted outlines, shown slabs with
// their outline, translucent fill and label.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Pass 0 draws the unselected slabs (neither selected nor hidden) as outlines at elevation 0;
// pass 1 the selected, not hidden ones at their top (top 1) or bottom (top 0). slab -1 draws
// every slab, otherwise that row. The fill, in `fill_colour` or by material with colour basis 1,
// needs plate_draw above 1 and outline_only 0; outline and label need plate_draw 0 or 1.
void draw_fnd_slabs(HDC dc, void* graphics, int32_t slab, COLORREF fill_colour, int32_t top, int32_t outline_only,
                    int32_t pass);


// The label text of kinds 1 (label), 2 (number), 3 (thickness and unit), 4 (material), trimmed;
// empty for any other kind.
void slab_label_text(int32_t slab, int32_t kind, char* text, int32_t size);
