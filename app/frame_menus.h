// What the frame does to its own menu bar and title when a model leaves its companion program.
#pragma once

// Frees a foundation model carried over from the 3D program: the link marks go, the path takes
// the foundation extension and the Director popup is greyed.
void detach_from_3d_model();
