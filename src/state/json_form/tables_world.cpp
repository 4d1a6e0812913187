// The JSON form of the world's tables and the hot-seat tables.
#include "state/json_form/table_forms.h"
#include "state/records/hot_seat_records.h"
#include "state/records/world_records.h"

KESTRION_JSON_FORM_TABLE(TblUnitedNationsResolutions);
KESTRION_JSON_FORM_TABLE(TblUnitedNationsVotes);
KESTRION_JSON_FORM_TABLE(TblLosers);
KESTRION_JSON_FORM_TABLE(TblRegion);
KESTRION_JSON_FORM_TABLE(TblWorldMissions);
KESTRION_JSON_FORM_TABLE(TblHotSeatPlayers);
KESTRION_JSON_FORM_TABLE(TblHotSeatMessages);
