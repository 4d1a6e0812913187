// The JSON form of the online caches and the account's tables.
#include "state/json_form/table_forms.h"
#include "state/records/account_records.h"
#include "state/records/online_records.h"

KESTRION_JSON_FORM_TABLE(TblMultiplayerWorlds);
KESTRION_JSON_FORM_TABLE(TblMultiplayerHistory);
KESTRION_JSON_FORM_TABLE(TblMultiplayerFriends);
KESTRION_JSON_FORM_TABLE(TblMultiplayerMessages);
KESTRION_JSON_FORM_TABLE(TblMultiplayerPlayersList);
KESTRION_JSON_FORM_TABLE(TblHighScore);
KESTRION_JSON_FORM_TABLE(TblAchievements);
KESTRION_JSON_FORM_TABLE(TblCustomScenario);
