// The JSON form of the countries' tables and their operations.
#include "state/json_form/table_forms.h"
#include "state/records/country_records.h"

KESTRION_JSON_FORM_TABLE(TblCountry);
KESTRION_JSON_FORM_TABLE(TblRelations);
KESTRION_JSON_FORM_TABLE(TblBlockade);
KESTRION_JSON_FORM_TABLE(TblSeaInvade);
KESTRION_JSON_FORM_TABLE(TblBorders);
KESTRION_JSON_FORM_TABLE(TblRelationsOP);
KESTRION_JSON_FORM_TABLE(TblRelationsActions);
KESTRION_JSON_FORM_TABLE(TblSpyOP);
KESTRION_JSON_FORM_TABLE(TblWarOP);
KESTRION_JSON_FORM_TABLE(TblZombies);
