#pragma once
// The routes of the players' own side: nickname, contact permission, friends, the players list,
// a world's messages and the worlds history.
#include <httplib.h>

#include "endpoints.h"

namespace test_server {

void installSocialRoutes(httplib::Server& server, ServerParts parts);

}  // namespace test_server
