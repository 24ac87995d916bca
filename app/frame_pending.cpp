#include "app/frame_pending.h"

