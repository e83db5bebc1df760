#include "app/CommandLine.h"

#include <string_view>

#include "app/ApplicationIdentity.h"

namespace lz {
namespace {

struct SettingHelp {
    const char* variable;
    const char* defaultValue;
    const char* meaning;
};

// Made from the settings table of the README when the build is configured, so that the
// help names exactly the settings the README and the manual page describe.
constexpr SettingHelp kSettings[] = {
#include "SettingsHelp.inc"
};

void PrintHelp(std::ostream& out) {
    out << "Usage: lanzetong [--help | --version]\n"
        << kProgramTitle << ", the desktop client of the 澜泽通 SMS verification-code platform.\n"
        << "It takes no other options; its settings come from these environment variables:\n\n";
    for (const SettingHelp& setting : kSettings) {
        out << "  " << setting.variable << "\n      " << setting.meaning
            << " (default: " << setting.defaultValue << ")\n";
    }
    out << "\nThe manual page: man lanzetong\n";
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    if (argc <= 1) return std::nullopt;
    const std::string_view option = argv[1];
    if (argc == 2 && (option == "--help" || option == "-h")) {
        PrintHelp(out);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        out << "lanzetong " << LANZETONG_VERSION << '\n';
        return 0;
    }
    const std::string_view unknown =
        (option == "--help" || option == "-h" || option == "--version") ? argv[2] : option;
    err << "lanzetong: unknown option or argument '" << unknown << "'\n"
        << "Try 'lanzetong --help' for more information.\n";
    return 2;
}

}  // namespace lz
