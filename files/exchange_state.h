// State that the model-file readers and writers share with the exchange with other programs.
#pragma once

#include <cstdint>

// Three counts that the frame-model readers and the reaction import fill.
extern int32_t exchange_list_counts[3];

constexpr int32_t exchange_text_size = 256;
// One exchange text of the model-file writer.
extern char model_writer_exchange_text[exchange_text_size];

// Start-up and a new model: counts 0 and the text empty.
void reset_exchange_state();

// 1 when reaction data of the linked 3D model exist for foundation load generation. No
// reaction import exists yet, so there are none.
int32_t reactions_available();
