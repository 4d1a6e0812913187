#pragma once
// Map and display flags, screen parameters and adverts.
#include "state/shared_array.h"

struct ScreenFields {
    // Map and display: the map recolours while updateMapUI is set; the border repair runs once.
    bool updateMapUI = false, activateBordersFix = false, loadNews = false, loadActivated = false,
         accessibilityCheck = false, leaveApp = false;
    bool checkForCountDownInCountriesSelect = false, displayMessage = false, updateBuyMarketData = false,
         checkIfHumanAction = false, selectedUNTypeOP = false;
    // Values one screen leaves for the next.
    int selectScreenForCountryID = 0, optionInformationScreen = 0, optionInformationType = 0, showScreenNumber = 0,
        VerifyScreen = 0, DCountryID = 0;
    int SupplierID = 0, selectedMission = 0, selectedQuantity = 0, newID = 0, checkWhoIsOwner = 0, countBackClicks = 0;
    int messageScreenReturn = 0, playerInfoScreenReturn = 0, diplomacyCountryID = 0, diplomacyTypeShow = 0,
        selectedRegionDone = 0, relationsSelected = 0;
    int sendAidLevel = 0, selectedOption = 0, sendingMoneyAmount = 0, weaponTypeCheckID = 0, checkBlockade = 0,
        unitsMaxCanBuy = 0;
    int relationsStatus = 0, relationsStatusMin = 0, relationsStatusMax = 0, countTargets = 0, windowType = 0,
        attackWindow = 0;
    int stopSeaInvasion = 0, totalPrice = 0, selectedBribePool = 0, selectedBribePoolPerCiv = 0, addBribe = 0,
        resolutionIDGet = 0;
    int GetPlayerID = 0, sendMoneyAid = 0, quantityTechnologyBuy = 0, selectedCountry = 0, GameEndStatus = 0,
        GameEndType = 0;
    int recordAchievement = 0, countryIDGet = 0, checkIfNeedToUpdateRelations = 0, targetGiveIndependence = 0,
        UAVResults = 0, UAVTarget = 0;
    int checkSpy = 0;
    // Marks of the general news page.
    IntArray verifyGeneralNews;
    // Adverts.
    bool showAds = false, showingAds = false, destroyInterstitialAd = false, requestInterstitial = false,
         activateAds = false, showPopup = false;
};
