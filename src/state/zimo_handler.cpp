/*
 * Builds two constant tables of member pointers, so that code can walk the numbered
 * custom-scenario and custom-setting fields in a loop instead of naming each one. The entries hold
 * no values: a pointer has to be applied to a handler or an account row, so the same tables serve
 * any handler. Both are function-local statics, built on the first call and handed out by
 * reference from then on.
 */
#include "state/zimo_handler.h"

using H = Zimo_Handler;
using R = TblCustomScenario;

// Index i holds slot i + 1, so index 0 leads to customScenarioSaveSet1 and index 9 to
// customScenarioSaveSet10. Handler and row pointers of one slot share an entry, which lets one
// loop copy either way. Name and data pointers have the same type, so swapping them would still
// compile and mix the two texts.
const std::array<H::CustomScenarioSlot, 10>& Zimo_Handler::customScenarioSlots() {
    static const std::array<CustomScenarioSlot, 10> slots{
        {{&H::customScenarioSaveSet1, &H::customScenarioSaveName1, &H::customScenarioSaveData1,
          &R::CustomScenarioSaveSet1, &R::CustomScenarioSaveName1, &R::CustomScenarioSaveData1},
         {&H::customScenarioSaveSet2, &H::customScenarioSaveName2, &H::customScenarioSaveData2,
          &R::CustomScenarioSaveSet2, &R::CustomScenarioSaveName2, &R::CustomScenarioSaveData2},
         {&H::customScenarioSaveSet3, &H::customScenarioSaveName3, &H::customScenarioSaveData3,
          &R::CustomScenarioSaveSet3, &R::CustomScenarioSaveName3, &R::CustomScenarioSaveData3},
         {&H::customScenarioSaveSet4, &H::customScenarioSaveName4, &H::customScenarioSaveData4,
          &R::CustomScenarioSaveSet4, &R::CustomScenarioSaveName4, &R::CustomScenarioSaveData4},
         {&H::customScenarioSaveSet5, &H::customScenarioSaveName5, &H::customScenarioSaveData5,
          &R::CustomScenarioSaveSet5, &R::CustomScenarioSaveName5, &R::CustomScenarioSaveData5},
         {&H::customScenarioSaveSet6, &H::customScenarioSaveName6, &H::customScenarioSaveData6,
          &R::CustomScenarioSaveSet6, &R::CustomScenarioSaveName6, &R::CustomScenarioSaveData6},
         {&H::customScenarioSaveSet7, &H::customScenarioSaveName7, &H::customScenarioSaveData7,
          &R::CustomScenarioSaveSet7, &R::CustomScenarioSaveName7, &R::CustomScenarioSaveData7},
         {&H::customScenarioSaveSet8, &H::customScenarioSaveName8, &H::customScenarioSaveData8,
          &R::CustomScenarioSaveSet8, &R::CustomScenarioSaveName8, &R::CustomScenarioSaveData8},
         {&H::customScenarioSaveSet9, &H::customScenarioSaveName9, &H::customScenarioSaveData9,
          &R::CustomScenarioSaveSet9, &R::CustomScenarioSaveName9, &R::CustomScenarioSaveData9},
         {&H::customScenarioSaveSet10, &H::customScenarioSaveName10, &H::customScenarioSaveData10,
          &R::CustomScenarioSaveSet10, &R::CustomScenarioSaveName10, &R::CustomScenarioSaveData10}}};
    return slots;
}

// Position gives the number: custom1 is at index 0 and custom7 at index 6, so a new setting
// belongs at the end.
const std::array<int Zimo_Handler::*, 15>& Zimo_Handler::customSettings() {
    static const std::array<int Zimo_Handler::*, 15> settings{
        &H::custom1, &H::custom2,  &H::custom3,  &H::custom4,  &H::custom5,  &H::custom6,  &H::custom7, &H::custom8,
        &H::custom9, &H::custom10, &H::custom11, &H::custom12, &H::custom13, &H::custom14, &H::custom15};
    return settings;
}
