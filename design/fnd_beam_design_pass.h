// The concrete design pass of the foundation program's grade beams, run after the foundation
// solution: flexure, development lengths, shear, development lengths again. Its outcome is left
// in the beams' result records and in error_id.
#pragma once

#include <cstdint>
#include <vector>

// Envelope of the vertical moment and shear of one grade beam (0-based row) at its solved
// sections over the strength combinations solved in this run, in model force and moment units.
// Sections run evenly from the start point to the end point. Empty when nothing was solved.
struct fnd_beam_station_forces {
    std::vector<double> moment_max;
    std::vector<double> moment_min;
    std::vector<double> shear_max;
    std::vector<double> shear_min;
};
void fnd_beam_station_envelope(int32_t beam, fnd_beam_station_forces* out);

// The steps the pass runs, each with -1 (all beams), the cancel poll between them, and where the
// beam designs take their station forces from; tests replace entries to watch the order or to
// give closed-form forces.
struct fnd_beam_design_steps {
    void (*flexure)(int32_t beam);
    void (*detailing)(int32_t floor);
    void (*shear)(int32_t beam);
    int32_t (*poll)();
    void (*station_forces)(int32_t beam, fnd_beam_station_forces* out);
};
fnd_beam_design_steps default_fnd_beam_design_steps();
extern fnd_beam_design_steps fnd_beam_design;

// Runs flexure, detailing, shear and detailing again; stops after a step when the cancel poll
// answers or error_id is positive. Also declared with the other foundation passes.
void design_pass_fnd_beams();
