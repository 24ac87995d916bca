#include "view/view_projection.h"

// Until views carry a rotation, view space is model space.
void world_to_screen(double x, double y, double z, double* u, double* v, double* w)
{
    if (u)
        *u = x;
    if (v)
        *v = y;
    if (w)
        *w = z;
}
