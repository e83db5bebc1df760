#pragma once

#include "sim/MethodTable.h"

namespace lz::sim {

// Each group of platform methods registers its handlers here from a file of its own.
void AddAccountMethods(MethodTable& table);
void AddAccountSettingsMethods(MethodTable& table);
void AddUpdateFiles(MethodTable& table);
void AddNumberMethods(MethodTable& table);
void AddNumberSegmentService(MethodTable& table);
void AddProjectMethods(MethodTable& table);
void AddWebPages(MethodTable& table);
void AddSendMethods(MethodTable& table);
void AddDockingMethods(MethodTable& table);
void AddFundsMethods(MethodTable& table);
void AddApplicationMethods(MethodTable& table);
void AddRecordMethods(MethodTable& table);

// Every handler the simulator knows.
MethodTable BuildMethodTable();

}  // namespace lz::sim
