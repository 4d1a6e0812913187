#pragma once
// Spy operations on record in a game under way, for the spy news page and the spy report.
#include <memory>
#include <string>

#include "state/codes/spy_result.h"
#include "state/database.h"

namespace newsscreens {

// A spy news row with the next id; answers the id.
inline int addSpyNews(Database& db, int sender, int target, int code, std::string data = "1") {
    const int id = db.countSpyNews() + 1;
    db.addSpyNews(std::make_shared<TblSpyNews>(id, sender, target, SpyMission::StealMoney, code, std::move(data), 1));
    return id;
}

}  // namespace newsscreens
