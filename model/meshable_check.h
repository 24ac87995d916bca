// The foundation solution's meshing step.
#pragma once

// Meshes the slabs when the model has any, then marks the mesh built and divides the foundation
// beams outside the slabs. A failed or refused meshing removes whatever it generated and leaves
// the mesh flag clear; a mesh too large for the tables is also told to the user.
void check_meshable();
