// Stands in for a new version of the program in the update tests: when started it
// writes the path it runs from into the file named by LANZETONG_TEST_MARKER.
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main() {
    const char* marker = std::getenv("LANZETONG_TEST_MARKER");
    if (!marker) return 1;
    const std::filesystem::path target(marker);
    const std::filesystem::path partial = target.string() + ".writing";
    {
        std::ofstream out(partial, std::ios::binary);
        out << std::filesystem::read_symlink("/proc/self/exe").string();
    }
    // Renamed when complete, so the test never reads half of it.
    std::filesystem::rename(partial, target);
    return 0;
}
