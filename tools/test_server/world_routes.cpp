#include "world_routes.h"

#include "route_helpers.h"

namespace test_server {

void installWorldRoutes(httplib::Server&, ServerParts) {}

}  // namespace test_server
