/*
 * Passes one table through every Add function declared in Methods.h and returns it filled; a new
 * group needs its own call here to be in the table.
 */
#include "sim/Methods.h"

namespace lz::sim {

MethodTable BuildMethodTable() {
    MethodTable table;
    AddAccountMethods(table);
    AddAccountSettingsMethods(table);
    AddUpdateFiles(table);
    AddNumberMethods(table);
    AddNumberSegmentService(table);
    AddProjectMethods(table);
    AddWebPages(table);
    AddSendMethods(table);
    AddDockingMethods(table);
    AddFundsMethods(table);
    AddApplicationMethods(table);
    AddRecordMethods(table);
    return table;
}

}  // namespace lz::sim
