#include "net/world_requests.h"

#include <array>
#include <string>

#include "net/screen_flags.h"
#include "net/world_record.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

constexpr std::array<int H::*, 8> kSeatCountries{&H::countrySelect1, &H::countrySelect2, &H::countrySelect3,
                                                 &H::countrySelect4, &H::countrySelect5, &H::countrySelect6,
                                                 &H::countrySelect7, &H::countrySelect8};

void addNumber(std::vector<FormField>& form, const char* name, int value) {
    form.push_back({name, std::to_string(value)});
}

void createFields(const RequestContext& context, std::vector<FormField>& form) {
    const Zimo_Handler& h = context.handler;
    addNumber(form, "humanPlayers", h.playersPlaying);
    addNumber(form, "AIPlayers", h.AIPlayersSelect);
    addNumber(form, "AIAggressiveness", h.custom1);
    addNumber(form, "turnTime", h.selectedTurnTime);
    addNumber(form, "scenario", h.gameScenario);
    addNumber(form, "winConditions", h.selectedWinConditions);
    addNumber(form, "removeWMD", h.custom8);
    addNumber(form, "removeUnitedNations", h.custom9);
    form.push_back({"worldPassword", h.enterWorldPassword});
}

void worldFields(const RequestContext& context, std::vector<FormField>& form) {
    addNumber(form, "worldID", context.handler.selectedWorldID);
}

void joinFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    form.push_back({"worldPassword", context.handler.enterWorldPassword});
}

void selectCountryFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    addNumber(form, "selectedCountry", context.handler.selectedCountryDone);
}

void repairFields(const RequestContext& context, std::vector<FormField>& form) {
    worldFields(context, form);
    for (std::size_t seat = 0; seat < kSeatCountries.size(); ++seat) {
        form.push_back(
            {"countrySelect" + std::to_string(seat + 1), std::to_string(context.handler.*kSeatCountries[seat])});
    }
}

// The final steps run only after a stored record: a refused reply changes nothing but the status.
void startCountdown(RequestContext& context, int status) {
    if (status == 1) context.handler.checkForCountDownInCountriesSelect = true;
}

void redrawCountriesSelect(RequestContext&, int status) {
    if (status == 1) OnlineCountriesSelectFlags::initiateReload = true;
}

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
