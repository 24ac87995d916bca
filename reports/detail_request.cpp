#include "reports/detail_request.h"

detail_request* current_detail = nullptr;
