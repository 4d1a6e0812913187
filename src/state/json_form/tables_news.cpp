// The JSON form of the news tables and the sandbox row.
#include "state/json_form/table_forms.h"
#include "state/records/news_records.h"
#include "state/records/sandbox_record.h"

KESTRION_JSON_FORM_TABLE(TblEconomyNews);
KESTRION_JSON_FORM_TABLE(TblRelationsNews);
KESTRION_JSON_FORM_TABLE(TblSpyNews);
KESTRION_JSON_FORM_TABLE(TblWarNews);
KESTRION_JSON_FORM_TABLE(TblGeneralNews);
KESTRION_JSON_FORM_TABLE(TblPower);
KESTRION_JSON_FORM_TABLE(TblSandbox);
