// Foundation beams as three-dimensional frame elements, one element per segment between
// consecutive points along the beam.
#pragma once

#include <cstdint>

struct section_props;

// Stiffness constants of a beam in kip-inch units.
struct fnd_beam_stiffness_props {
    double e;     // elastic modulus
    double g;     // shear modulus
    double area;
    double iy;    // about local y (lateral bending)
    double iz;    // about local z (vertical bending)
    double j;     // torsion constant
};

// The section of foundation beam `row` (0-based), named by its shape ("CRECT<depth>X<width>",
// "CRND<diameter>"), in inches: area, dimensions[0] depth, dimensions[1] width. Returns the shape
// type, negative (and a zeroed section) for a blank or unknown name or a row outside the table.
int32_t fnd_beam_section(int32_t row, section_props* section);

// Constants of beam `row` (0-based): its own material's moduli and the solid rectangle (or
// circle) of its shape. Tests may point it elsewhere.
extern void (*fnd_beam_stiffness_props_of)(int32_t row, fnd_beam_stiffness_props* props);
void rectangular_beam_props(int32_t row, fnd_beam_stiffness_props* props);

// Global 12 x 12 stiffness (row-major; start point's six directions X, Y, Z, rotations about
// X, Y, Z, then the end point's) of a straight segment of `length` whose local axes are the rows
// of `axes` (x along the segment, y and z across it).
void beam_segment_stiffness(const double axes[3][3], double length, const fnd_beam_stiffness_props& props,
                            double k[144]);

// Adds beam `beam` (0-based) segment by segment into the current stiffness storage, one element
// per pair of consecutive points. Returns 0, or the negative status of the sparse solver.
int32_t assemble_member_stiffness(int32_t beam);
