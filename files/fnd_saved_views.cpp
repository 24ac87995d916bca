#include "files/fnd_saved_views.h"

fnd_saved_view fnd_saved_views[fnd_saved_view_rows];
char fnd_saved_view_desc[fnd_saved_view_rows][saved_view_desc_size];
int32_t fnd_saved_view_count = 0;
