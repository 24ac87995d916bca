// The annotation of a foundation beam in a model view: its label, number, shape field, material
// or local axes, worked out here and drawn by the view's annotation layer.
#pragma once

#include <cstdint>

#include "platform/gdi.h"

// What each annotation kind shows.
constexpr int32_t beam_annotation_label = 1;
constexpr int32_t beam_annotation_number = 2;
constexpr int32_t beam_annotation_text_field = 3;
constexpr int32_t beam_annotation_material = 4;
constexpr int32_t beam_annotation_axes = 5;

// The trimmed text of kinds 1 to 4 for beam `beam` (row from 0) into `text` (room for `size`
// bytes). Returns 0, with an empty text, for another kind or a beam outside the table.
int32_t fnd_beam_annotation_text(int32_t beam, int32_t kind, char* text, int32_t size);

// Kind 5: the pixel (rounded down after adding 0.49999) midway between the screen images of the
// points a quarter of the beam's plan length inside each end. Returns 0 for a beam outside the
// table or without a current view.
int32_t fnd_beam_axes_origin(int32_t beam, int32_t* x, int32_t* y);

// Draws the annotation of `kind` for a beam marked for display (bit 1 of the current view's beam
// flags), the texts along the screen line (x1, y1)-(x2, y2).
void draw_fnd_beam_annotation(HDC dc, int32_t beam, int32_t kind, int32_t x1, int32_t y1, int32_t x2,
                              int32_t y2);
