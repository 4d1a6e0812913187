/*
 * Describes the five requests that share the world reply record. Each accessor builds its
 * definition on the first call through worldRecordRequest, which fixes how the reply is read and
 * leaves the path, status field, form fields and final step to vary. The form functions take their
 * values from the handler, so the screen's choices must be stored there first. Where a form names
 * a world, the number comes from selectedWorldID, not from the worldID that a stored record fills
 * in.
 */
#include "net/world_requests.h"
#include "net/form_encoding.h"

#include <array>
#include <string>

#include "net/screen_flags.h"
#include "net/world_record.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

// Index 0 is seat 1, so repairFields adds 1 to get the number in the form key.
constexpr std::array<int H::*, 8> kSeatCountries{&H::countrySelect1, &H::countrySelect2, &H::countrySelect3,
                                                 &H::countrySelect4, &H::countrySelect5, &H::countrySelect6,
                                                 &H::countrySelect7, &H::countrySelect8};

// playersPlaying is also written by readWorldRecordRest: once a create reply is stored it holds
// the world's playersTotal, and another create sends that number unless the form sets it again.
void createFields(const RequestContext& context, std::vector<FormField>& form) {
    const Zimo_Handler& h = context.handler;
    addDecimal(form, "humanPlayers", h.playersPlaying);
    addDecimal(form, "AIPlayers", h.AIPlayersSelect);
    addDecimal(form, "AIAggressiveness", h.custom1);
    addDecimal(form, "turnTime", h.selectedTurnTime);
    addDecimal(form, "scenario", h.gameScenario);
    addDecimal(form, "winConditions", h.selectedWinConditions);
    addDecimal(form, "removeWMD", h.custom8);
    addDecimal(form, "removeUnitedNations", h.custom9);
    form.push_back({"worldPassword", h.enterWorldPassword});
}

// The join, select-country and repair forms call this first, so worldID leads each of them.
void worldFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "worldID", context.handler.selectedWorldID);
}

void joinFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    form.push_back({"worldPassword", context.handler.enterWorldPassword});
}

void selectCountryFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    addDecimal(form, "selectedCountry", context.handler.selectedCountryDone);
}

void repairFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    // No seat is skipped, whatever its country value: index 7 adds "countrySelect8" with the value
    // of countrySelect8.
    for (std::size_t seat = 0; seat < kSeatCountries.size(); ++seat) {
        form.push_back(
            {"countrySelect" + std::to_string(seat + 1), std::to_string(context.handler.*kSeatCountries[seat])});
    }
}

// The final steps run only after a stored record: a refused reply changes nothing but the status.
void startCountdown(RequestContext& context, int status) {
    if (status == 1) context.handler.checkForCountDownInCountriesSelect = true;
}

// The flag is static, so this step needs nothing from the context; a status other than 1 leaves
// the flag as it was.
void redrawCountriesSelect(RequestContext&, int status) {
    if (status == 1) OnlineCountriesSelectFlags::initiateReload = true;
}

// The keys and readWorldRecordRest belong together: the keys leave the contact texts untouched and
// the store step clears them, so the keys alone would mix texts from an earlier world into the new
// one. The key span can be kept in a static definition because the table behind it is static too.
RequestDefinition worldRecordRequest(std::string_view path, int OnlineFields::*status,
                                     ReplyUnused OnlineFields::*unused,
                                     void (*ownFields)(const RequestContext&, std::vector<FormField>&),
                                     void (*finalStep)(RequestContext&, int)) {
    return {
        .path = path,
        .status = status,
        .unused = unused,
        .ownFields = ownFields,
        .keysIn = ReplyKeysIn::payload,
        .keys = worldRecordKeys(),
        .readRest = readWorldRecordRest,
        .finalStep = finalStep,
    };
}

}  // namespace

// Create has no final step, hence the nullptr; the other four requests pass a function.
const RequestDefinition& createWorldRequest() {
    static const RequestDefinition request =
        worldRecordRequest("/sp/android_multiplayer_world_create.php", &H::createWorldStatus, &H::createWorldUnused,
                           createFields, nullptr);
    return request;
}

const RequestDefinition& joinWorldRequest() {
    static const RequestDefinition request = worldRecordRequest(
        "/sp/android_multiplayer_world_join.php", &H::worldJoinStatus, &H::worldJoinUnused, joinFields, startCountdown);
    return request;
}

const RequestDefinition& reloadWorldRequest() {
    static const RequestDefinition request =
        worldRecordRequest("/sp/android_multiplayer_world_reload.php", &H::worldReloadStatus, &H::worldReloadUnused,
                           worldFields, redrawCountriesSelect);
    return request;
}

const RequestDefinition& worldSelectCountryRequest() {
    static const RequestDefinition request =
        worldRecordRequest("/sp/android_multiplayer_world_select_country.php", &H::worldSelectCountryStatus,
                           &H::worldSelectCountryUnused, selectCountryFields, redrawCountriesSelect);
    return request;
}

const RequestDefinition& worldRepairDuplicatesRequest() {
    static const RequestDefinition request =
        worldRecordRequest("/sp/android_multiplayer_world_repair_duplicate.php", &H::worldRepairDuplicatesStatus,
                           &H::worldRepairDuplicatesUnused, repairFields, redrawCountriesSelect);
    return request;
}

}  // namespace net
