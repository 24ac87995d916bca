// The model snapshot: the 3D model's joints, supports, members, design parameters and plates as
// they stood when a model with results was opened in the floor program, kept in a private
// temporary file so that a later switch to the 3D program can tell whether those results still
// belong to the model.
#pragma once

// Writes the snapshot; 1 when written, 0 when the file cannot be written.
int save_model_snapshot();

// 1 when the snapshot exists and the current tables are the ones it holds, else 0 (the caller
// then discards the 3D results). `mode` is the caller's read mode.
int load_model_snapshot(int mode);
