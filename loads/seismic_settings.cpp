#include "loads/seismic_settings.h"

seismic_settings_record seismic_settings = {};
