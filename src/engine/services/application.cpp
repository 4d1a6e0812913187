/*
 * Maps each reachability state to its fixed name.
 */
#include "engine/services/application.h"

namespace engine {

const char* reachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
        // Shares the final return, which also answers for a value outside the enum.
        case NetworkReachability::NotReachable: break;
    }
    return "NotReachable";
}

}  // namespace engine
