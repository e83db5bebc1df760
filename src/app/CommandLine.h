#pragma once

#include <optional>
#include <ostream>

namespace lz {

// The program changes nothing of its behaviour by options: its settings come from the
// environment. It answers the two informational options every program answers, and refuses
// anything else. Returns the exit code when the command line asked for an answer rather
// than a client (0 for --help and --version, 2 for anything it does not know), or nothing
// when the client is to start. Needs no display.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace lz
