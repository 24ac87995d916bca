// The envelope solution of the frame programs.
#pragma once

// Puts the envelope result tables in their empty state, its first step. The solving steps come
// with the analysis engine; until then no envelope results are made and the solution flags stay
// as they are.
void envelope_solution();
