#include "screens/start/sandbox_menus.h"

#include "engine/core/game_object.h"

void menuSelectAIAggressiveness::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectBudgetDefense::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectBudgetEconomy::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectBudgetTechnology::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectBudgetDiplomacy::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectBudgetSpy::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectUnlimitedMoney::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectAllowWMD::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
void menuSelectAllowUnitedNations::buildLayout(ScreenKit& kit) {
    kit.frame(gameObject(), &LanguageData::app_name, [this] { goBack(); });
}
