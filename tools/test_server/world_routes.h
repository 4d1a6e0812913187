#pragma once
// The routes of the worlds: create, join, reload, a seat's country, the duplicate repair, delete,
// leave, kick, and the world lists.
#include <httplib.h>

#include "endpoints.h"

namespace test_server {

void installWorldRoutes(httplib::Server& server, ServerParts parts);

}  // namespace test_server
