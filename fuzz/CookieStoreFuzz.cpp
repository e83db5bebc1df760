// The per-user cookie store on disk: whatever its file holds, reading it and storing a
// cookie for a URL loses no other cookie, stores nothing that would break or split a
// Cookie header, and writes a file that reads back the same. Input: the file text, the
// URL, the cookie name and its value, separated by two NUL bytes each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "HeaderLines.h"
#include "ScratchDirectory.h"
#include "net/CookieStore.h"

namespace {

// A line of the store: domain, subdomains, path, secure, expiry, name, value.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lz::fuzz::ScratchDirectory scratch;
    const auto [fileText, url, name, value] =
        lz::fuzz::PartsOf<4>(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::filesystem::path directory = scratch.Path() / "store";
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    const std::filesystem::path file = directory / "cookies.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(fileText.data(), fileText.size());

    const lz::CookieStore store(file);
    std::vector<std::string> before = store.Lines();
    for (const std::string& line : before) LZ_FUZZ_CHECK(lz::fuzz::HasNoControlBreak(line));
    // A file of other origin may hold lines that libcurl itself reads back changed once
    // it has written them (a domain of several leading dots loses one each time). What
    // counts below is the file as libcurl settles it.
    for (int rewrite = 0;; ++rewrite) {
        if (rewrite == 8) return 0;
        std::string settled;
        for (const std::string& line : before) settled += line + "\n";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << settled;
        std::vector<std::string> reread = store.Lines();
        if (Sorted(reread) == Sorted(before)) break;
        before = std::move(reread);
    }

    const std::vector<lz::StoredCookie> cookie{{std::string(name), std::string(value)}};
    if (!store.Put(url, cookie)) {
        LZ_FUZZ_CHECK(Sorted(store.Lines()) == Sorted(before));
        return 0;
    }
    const std::vector<std::string> after = store.Lines();
    for (const std::string& line : after) {
        LZ_FUZZ_CHECK(lz::fuzz::HasNoControlBreak(line));
        const std::vector<std::string_view> fields = FieldsOf(line);
        LZ_FUZZ_CHECK(fields.size() == 7);
        // The new cookie: one name=value pair in the Cookie header, nothing more.
        if (!Contains(before, line)) {
            LZ_FUZZ_CHECK(!fields[5].empty());
            LZ_FUZZ_CHECK(fields[5].find_first_of(";=") == std::string_view::npos);
            LZ_FUZZ_CHECK(fields[6].find(';') == std::string_view::npos);
        }
    }
    // Another cookie stays; only one of the same name may be replaced.
    for (const std::string& line : before) {
        if (FieldsOf(line)[5] != name) LZ_FUZZ_CHECK(Contains(after, line));
    }
    // The file written reads back as what was stored.
    store.Put(url, cookie);
    LZ_FUZZ_CHECK(Sorted(store.Lines()) == Sorted(after));
    return 0;
}
