#include "game_routes.h"

#include "route_helpers.h"

namespace test_server {

void installGameRoutes(httplib::Server&, ServerParts) {}

}  // namespace test_server
