#pragma once
// The routes of the game exchange: check, create, fetch and upload a world's game state, a seat's
// result, and the turn clock the tests advance.
#include <httplib.h>

#include "endpoints.h"

namespace test_server {

void installGameRoutes(httplib::Server& server, ServerParts parts);

}  // namespace test_server
