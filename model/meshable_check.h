// The foundation solution's meshing step.
#pragma once

// Meshes the slabs when the model has any. A failed or refused meshing removes whatever it
// generated; a mesh too large for the tables is also told to the user.
void check_meshable();
