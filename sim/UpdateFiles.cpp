/*
 * Answers requests for the two update files from the update held in the simulator's state; until
 * one is set there, both names give a not-found reply.
 */
#include "sim/Methods.h"

namespace lz::sim {

void AddUpdateFiles(MethodTable& table) {
    table.Add("dezoz.txt", [](const MethodCall&, SimState& state) {
        if (!state.update) return MethodReply::NotFound();
        return MethodReply::Text(state.update->versionText);
    });
    table.Add("dezoz.zip", [](const MethodCall&, SimState& state) {
        if (!state.update) return MethodReply::NotFound();
        return MethodReply::Bytes(state.update->package, "application/zip");
    });
}

}  // namespace lz::sim
