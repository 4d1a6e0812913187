#include "news/sound.h"

#include <array>
#include <utility>

#include "state/functions.h"

std::string Sound::getSoundFile;

const std::string& Sound::remember(std::string name) {
    getSoundFile = std::move(name);
    return getSoundFile;
}

std::string Sound::getUNSoundByOP(std::int32_t unOPID) {
    getSoundFile.clear();
    switch (unOPID) {
        case 1: return remember("gamestart.ogg");
        case 2: return remember("un_vote_lost.ogg");
        case 3: return remember("un_waiting.ogg");
        case 4: return remember("un_enter.ogg");
        default: return remember("un_speak.ogg");
    }
}

std::string Sound::getSpySoundByOP(std::int32_t SpyOPID) {
    getSoundFile.clear();
    switch (SpyOPID) {
        case 1: return remember("nsmilitaryintell.ogg");
        case 3: return remember("nseconomicintell.ogg");
        case 5: return remember("nstechintelligence.ogg");
        case 7: return remember("nsbombairbase.ogg");
        case 9: return remember("nssabotagetechnology.ogg");
        case 11: return remember("nsdamageeconomy.ogg");
        case 13: return remember("nsstealmoney.ogg");
        case 14: return remember("nsstealmoneyfail.ogg");
        case 15: return remember("nscausedissension.ogg");
        case 17: return remember("nsframecountry.ogg");
        case 19: return remember("nssabotagemissiles.ogg");
        case 21: return remember("nsassassinateleader.ogg");
        case 23: return remember("nssatellite.ogg");
        case 24:
        case 25:
        case 28:
        case 29: return remember("nonews.ogg");
        case 26: return remember("nsrebels.ogg");
        case 30: return remember("nsuavsuccess.ogg");
        case 31: return remember("nsuavfail.ogg");
        case 32: return remember("nsrigelections.ogg");
        case 34: return remember("nsinfiltraterebels.ogg");
        case 36:
        case 37: return remember("nscyberattackindustry.ogg");
        case 38:
        case 39: return remember("nsinvestigate.ogg");
        case 40: return remember("nssencouragerevolution.ogg");
        default: break;
    }
    if (SpyOPID < 1 || SpyOPID > 41) return remember("nonews.ogg");
    // The failures that have no sound of their own.
    return remember(Functions::presentationRandNum(0, 1000) >= 500 ? "nsspyfail2.ogg" : "nsspyfail1.ogg");
}

namespace {

// The sounds of one war operation: success, failure, no outcome.
struct WarSounds {
    const char* success;
    const char* failure;
    const char* noOutcome;
};

WarSounds warSounds(std::int32_t code) {
    constexpr const char* kNone = "nonews.ogg";
    if (code == 101 || code == 102 || (code >= 124 && code <= 128))
        return {"moveforces.ogg", "moveforces.ogg", "moveforces.ogg"};
    if (code == 107 || (code >= 131 && code <= 136)) return {"bringforces.ogg", "bringforces.ogg", "bringforces.ogg"};
    if (code == 100 || code == 129) return {"nwsfullattack.ogg", "nwffullattack.ogg", kNone};
    if (code >= 103 && code <= 106) return {"nwsbombingrun.ogg", "nwfbombingrun.ogg", kNone};
    switch (code) {
        case 5: return {"nwsballisticmissiles.ogg", "nwfballisticmissiles.ogg", kNone};
        case 6: return {"nwsballisticmissilesche.ogg", "nwfballisticmissiles.ogg", kNone};
        case 7: return {"nwsballisticmissilesbio.ogg", "nwfballisticmissiles.ogg", kNone};
        case 9: return {"nwatombomb.ogg", "nwfballisticmissiles.ogg", kNone};
        case 10: return {"nwsballisticmissilesw.ogg", "nwfballisticmissiles.ogg", kNone};
        case 108: return {"nwsartillerybarrage.ogg", "nwfartillerybarrage.ogg", kNone};
        case 109: return {"nwsseekanddestroy.ogg", "nwfseekanddestroy.ogg", kNone};
        case 110: return {"nwsshipsattack.ogg", "nwfshipsattack.ogg", kNone};
        case 111: return {"nwsdeepsea.ogg", "nwfdeepsea.ogg", kNone};
        case 112: return {"nwsblackjack.ogg", "nwfblackjack.ogg", kNone};
        case 113: return {"nwscyberattackmilitary.ogg", "nwscyberattackmilitary.ogg", "nwscyberattackmilitary.ogg"};
        case 120: return {"nwsrebelsattack.ogg", "nwfrebelsattack.ogg", kNone};
        case 121: return {"nwsstealthattack.ogg", "nwfstealthattack.ogg", kNone};
        case 122: return {"nwsstormatsea.ogg", "nwfstormatsea.ogg", kNone};
        case 123: return {"nwscommandoattack.ogg", "nwfcommandoattack.ogg", kNone};
        case 130: return {"hurricane.ogg", "hurricane.ogg", "hurricane.ogg"};
        case 140: return {"nwsattackdrones.ogg", "nwfattackdrones.ogg", kNone};
        default: return {kNone, kNone, kNone};
    }
}

}  // namespace

std::string Sound::GetWarSoundByOP(std::int32_t WarOPID, std::int32_t WarWin) {
    getSoundFile.clear();
    const WarSounds sounds = warSounds(WarOPID);
    if (WarWin > 0) return remember(sounds.success);
    if (WarWin == 0) return remember(sounds.failure);
    return remember(sounds.noOutcome);
}

std::string Sound::GetOthersSoundByOP(std::int32_t OtherOPID) {
    getSoundFile.clear();
    // Codes 15 to 18 and 28 to 40 are the numbered waiting sounds 1 to 17.
    if (OtherOPID >= 15 && OtherOPID <= 18) return remember("waitsound" + std::to_string(OtherOPID - 14) + ".ogg");
    if (OtherOPID >= 28 && OtherOPID <= 40) return remember("waitsound" + std::to_string(OtherOPID - 23) + ".ogg");
    switch (OtherOPID) {
        case 1: return remember("gamestart.ogg");
        case 2: return remember("gamewin.ogg");
        case 3: return remember("gamelost.ogg");
        case 4: return remember("gameenter.ogg");
        case 5: return remember("unitednations.ogg");
        case 6: return remember("click.ogg");
        case 7: return remember("buysell.ogg");
        case 8: return remember("buysellmany.ogg");
        case 10: return remember("warroom.ogg");
        case 11: return remember("gotgifts.ogg");
        case 13: return remember("search.ogg");
        case 14: return remember("spyroom.ogg");
        case 19: return remember("z_achievements.ogg");
        case 20: return remember("z_diplomacy.ogg");
        case 21: return remember("z_rank_power.ogg");
        case 22: return remember("z_technology.ogg");
        case 23: return remember("z_view_player.ogg");
        case 24: return remember("z_weapons_market.ogg");
        case 25: return remember("z_resources.ogg");
        case 26: return remember("z_factories.ogg");
        case 27: return remember("resources.ogg");
        default: return remember("newsroom.ogg");  // 9 and 12 too
    }
}

std::string Sound::GetRelationsSoundByOP(std::int32_t RelationsOPID) {
    getSoundFile.clear();
    // Index 1 to 18; entry 0 stands for every index outside them.
    static const std::array<const char*, 19> kByIndex{
        "newsroom.ogg",           "nrstateofwar.ogg",    "nrimproverelations.ogg", "nrsignpeacetreaty.ogg",
        "nrbreakpeacetreaty.ogg", "nrsignalliance.ogg",  "nrbreakalliance.ogg",    "nrsendmoney.ogg",
        "nrsourrelations.ogg",    "nrceasefire.ogg",     "nrceasefireno.ogg",      "nrthreataction.ogg",
        "nrthreatactionno.ogg",   "nrinternational.ogg", "moveforces.ogg",         "bringforces.ogg",
        "nragreetohelp.ogg",      "nrindependence.ogg",  "nrrebuildcountry.ogg"};
    const bool known = RelationsOPID >= 1 && RelationsOPID < static_cast<std::int32_t>(kByIndex.size());
    return remember(kByIndex[known ? static_cast<std::size_t>(RelationsOPID) : 0]);
}

std::int32_t Sound::GetDiplomacySound(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                      std::int32_t opThreatenData) {
    constexpr std::int32_t kInternational = 13;
    switch (relationsSelected) {
        case 1: return opCeaseFireData == 0 ? 10 : opCeaseFireData == 1 ? 9 : kInternational;
        case 2: return 1;
        case 3: return opThreatenData == 0 ? 12 : opThreatenData == 1 ? 11 : kInternational;
        case 4: return 2;
        case 5: return 3;
        case 6: return 5;
        case 7: return 6;
        case 8: return 4;
        case 9:
        case 31: return 8;
        case 10: return 7;
        case 14:
        case 17:
        case 18: return relationsSelected;
        case 16:
            switch (opThreatenData) {
                case 0: return 6;
                case 1: return 7;
                case 2:
                case 3:
                case 4: return 16;
                case 5: return 1;
                default: return kInternational;
            }
        case 32: return 14;
        case 33: return 9;
        case 40: return 15;
        default: return kInternational;  // 11 too
    }
}
