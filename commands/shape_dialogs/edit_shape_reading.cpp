#include "commands/shape_dialogs/edit_shape_reading.h"

#include "core/frame_windows.h"
#include "sections/shapes/edit_shape_fields.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"

void read_edit_shape_fields(HWND dialog, double* edit_props, int32_t* changed, int32_t* rz_accepted)
{
    const auto text_of = [dialog](int32_t control, char* text, int32_t size) {
        if (!GetDlgItemText(dialog, control, text, size))
            text[0] = '\0';
    };
    const db_parms_record& reference = shape_record(current_shape_index);
    const edit_shape_reading reading = read_shape_fields(cur_shape_type, text_of, reference.props, edit_props,
                                                         rz_accepted, unit_factor_or_one(factor_slot_dimensions),
                                                         general_tolerance);
    *changed = reading.changed;
    if (reading.rz_rejected)
        MessageBox(mdi_client_window, "Invalid rZ value.  Iww or Izz close to zero.", "Data Input Error", MB_OK);
}
