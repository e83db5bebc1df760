/*
 * Gathers program paths, server settings, publisher key and the default unpacking limits into one
 * plan.
 */
#include "update/UpdatePlan.h"

#include "service/ServerConfig.h"
#include "update/PublisherKey.h"

namespace lz {

UpdatePlan ProgramUpdatePlan() {
    const ServerConfig& config = ServerConfig::Instance();
    return {RunningProgram(), config.updateBase, config.clientVersion, std::string(PublisherKey()),
            UnpackLimits{}};
}

}  // namespace lz
