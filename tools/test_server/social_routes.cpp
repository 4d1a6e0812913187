#include "social_routes.h"

#include "route_helpers.h"

namespace test_server {

void installSocialRoutes(httplib::Server&, ServerParts) {}

}  // namespace test_server
