#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lz {

struct StoredCookie {
    std::string name;
    std::string value;
    // Sent over https only.
    bool secure = false;
};

// The persistent per-user cookie store: cookies keyed by the URL they were set for, kept
// in libcurl's cookie file format and matched to requests by libcurl's own cookie engine
// (domain and path). The file is the only state: every write reads it afresh, adds to it
// and replaces it at once by a new file of mode 0600, in a directory of mode 0700, so a
// crash or a full disk leaves the old file whole. Safe to use from any thread.
class CookieStore {
public:
    explicit CookieStore(std::filesystem::path file);

    // The store of the user running the program: cookies.txt in the per-user data
    // directory ($XDG_DATA_HOME/lanzetong, by default ~/.local/share/lanzetong).
    static CookieStore ForUser();

    // Stores cookies for the host of url and the directory of its path (as a browser does
    // for a cookie without Domain and Path), replacing cookies of the same names there.
    // Cookies that the file format or a Cookie header cannot hold (an empty name, a tab, a
    // line break, a NUL or a ";", an "=" in the name) are skipped. False when nothing could
    // be written.
    bool Put(std::string_view url, const std::vector<StoredCookie>& cookies) const;

    // Every stored cookie as one line of libcurl's cookie file format.
    std::vector<std::string> Lines() const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace lz
