// Names given to the table store: database, table, field and id (and a value), taken from
// the input between NUL bytes. Whatever they are, the store creates and deletes nothing
// outside its root, never the root itself, and no database but the one named.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ScratchDirectory.h"
#include "store/TableStore.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Pieces(std::string_view input, size_t count) {
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < count) {
        const size_t end = input.find('\0');
        if (end == std::string_view::npos) break;
        pieces.emplace_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    pieces.emplace_back(input);
    pieces.resize(count);
    return pieces;
}

bool SameDirectory(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// The lines of a listing that lie outside the root, or inside the database that only its
// own name may touch.
std::string Untouchable(const std::string& listing) {
    std::string kept;
    for (size_t start = 0; start < listing.size();) {
        const size_t end = listing.find('\n', start);
        const std::string entry = listing.substr(start, end - start);
        if (!entry.starts_with("root/") || entry.starts_with("root/kept/")) kept += entry + "\n";
        start = end + 1;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lz::fuzz::ScratchDirectory scratch;
    const std::vector<std::string> names =
        Pieces(std::string_view(reinterpret_cast<const char*>(data), size), 5);
    const std::string& database = names[0];
    const std::string& table = names[1];
    const std::string& field = names[2];
    const std::string& id = names[3];
    const std::string& value = names[4];
    constexpr const char* kKeptTable = "kept table";

    // A root with one database that only its own name may touch, beside a file outside it.
    const fs::path root = scratch.Path() / "root";
    fs::remove_all(root);
    fs::create_directories(root / "kept" / "kept");
    std::ofstream(root / "kept" / "kept" / "value", std::ios::binary) << "kept";
    const std::string before = Untouchable(lz::fuzz::Listing(scratch.Path()));
    const bool mayTouchKept = database == "kept";

    lz::TableStore store;
    std::string error;
    if (store.CreateDatabase(root.string(), database, error)) {
        // A new database is a new directory right below the root.
        const fs::path made = root / database;
        LZ_FUZZ_CHECK(!SameDirectory(made, root) && SameDirectory(made.parent_path(), root));
    }
    // A table beside the named one, which only its own name may touch.
    const bool hasKeptTable =
        store.CreateTable(kKeptTable, error) && store.WriteText(kKeptTable, "id", "f", "kept", error);
    store.CreateTable(table, error);
    // A text write into a missing table retries for a tenth of a second before it fails;
    // that path is plain, and skipping it keeps the runs fast.
    if (fs::is_directory(root / database / table)) store.WriteText(table, id, field, value, error);
    store.WriteInt(table, id, field + "2", 7, error);
    std::string read;
    store.ReadText(table, id, field, read, error);
    store.RecordPath(table, id, error);
    store.DeleteValue(table, id, field, error);
    store.DeleteTable(table, error);
    if (hasKeptTable && table != kKeptTable) {
        LZ_FUZZ_CHECK(store.ReadText(kKeptTable, "id", "f", read, error) && read == "kept");
    }
    store.OpenDatabase(root.string(), database);
    store.DeleteDatabase(root.string(), database);

    LZ_FUZZ_CHECK(fs::is_directory(root));
    const std::string after = lz::fuzz::Listing(scratch.Path());
    LZ_FUZZ_CHECK(after.find(" -> link") == std::string::npos);
    if (!mayTouchKept) LZ_FUZZ_CHECK(Untouchable(after) == before);
    return 0;
}
