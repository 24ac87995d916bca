// The resultant of the last force summation across a cut, in display units, for the dialog that
// shows it: the cut plane's unit normal, the centre of the section (length unit), F1 ... F3 (force
// unit) and M1 ... M3 (moment unit) along the cut's axes 1 to 3.
#pragma once

struct force_summation_record {
    double normal[3];
    double centre[3];
    double forces[3];
    double moments[3];
};

extern force_summation_record force_summation_result;
