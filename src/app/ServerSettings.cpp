#include "app/ServerSettings.h"

#include "service/ServerConfig.h"
#include "update/ProgramFiles.h"

namespace lz {
namespace {

constexpr const char* kClientVersion = "1.0";

}  // namespace

void ReadServerSettings() {
    ServerConfig& config = ServerConfig::Instance();
    config.clientVersion = kClientVersion;
    config.exeName = RunningProgram().exeName;
    config.updateBase = Settings::UpdateBase();
    config.storeRoot = Settings::StoreRoot();
    config.scheme = Settings::Scheme();
    config.caFile = Settings::CaFile();
    config.ports = Settings::Ports();
    config.SetHost(Settings::Host());
    config.numberSegmentService = Settings::NumberSegmentService();
}

}  // namespace lz
