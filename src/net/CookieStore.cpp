#include "net/CookieStore.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include "net/AsciiCase.h"
#include "net/CurlUrl.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileHeader =
    "# Netscape HTTP Cookie File\n"
    "# The per-user cookie store of lanzetong; the program rewrites it as a whole.\n\n";

// One lock for every store of the process: a write reads, changes and replaces the file.
std::mutex& FileMutex() {
    static std::mutex mutex;
    return mutex;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// A handle used only for its cookie engine, holding what the file holds.
Easy LoadedEngine(const fs::path& file) {
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK) return nullptr;
    Easy easy(curl_easy_init());
    if (!easy) return nullptr;
    std::error_code error;
    if (fs::exists(file, error)) {
        curl_easy_setopt(easy.get(), CURLOPT_COOKIEFILE, file.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_COOKIELIST, "RELOAD");
    }
    return easy;
}

std::vector<std::string> EngineLines(CURL* easy) {
    std::vector<std::string> lines;
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_COOKIELIST, &list) != CURLE_OK) return lines;
    for (curl_slist* item = list; item; item = item->next) lines.emplace_back(item->data);
    curl_slist_free_all(list);
    return lines;
}

// Where a cookie set for this URL applies: its host, and the directory of its path.
struct CookiePlace {
    std::string host;
    std::string path;
};

std::optional<CookiePlace> PlaceOf(std::string_view text) {
    const CurlUrl url = ParsedUrl(text);
    if (!url) return std::nullopt;
    const std::optional<std::string> host = UrlPart(url.get(), CURLUPART_HOST);
    const std::string path = UrlPart(url.get(), CURLUPART_PATH).value_or("/");
    // libcurl's file reads a leading dot of a domain as "and its subdomains" and drops it,
    // so a host written with one would not read back as itself.
    if (!host || host->empty() || host->starts_with('.')) return std::nullopt;
    const size_t lastSlash = path.rfind('/');
    const bool inRoot = lastSlash == 0 || lastSlash == std::string::npos || !path.starts_with('/');
    return CookiePlace{AsciiLower(*host), inRoot ? "/" : path.substr(0, lastSlash)};
}

// A tab or a line break would break the line of the file; a NUL would cut it short; a ";"
// (or an "=" in the name) would make the Cookie header read as other cookies.
bool Holdable(std::string_view name, std::string_view value) {
    constexpr std::string_view kBreaking("\t\r\n\0;", 5);
    return !name.empty() && name.find_first_of(kBreaking) == std::string_view::npos &&
           name.find('=') == std::string_view::npos &&
           value.find_first_of(kBreaking) == std::string_view::npos;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The directory exists, belongs to us and only we may enter it.
bool PrivateDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    ::chmod(directory.c_str(), 0700);
    struct stat info {};
    return ::lstat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 0777) == 0700;
}

bool ReplaceFile(const fs::path& file, std::string_view text) {
    if (file.empty() || !PrivateDirectory(file.parent_path())) return false;
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

fs::path UserDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "lanzetong";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local/share/lanzetong";
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return fs::path(found->pw_dir) / ".local/share/lanzetong";
    return {};
}

}  // namespace

CookieStore::CookieStore(std::filesystem::path file) : file_(std::move(file)) {}

CookieStore CookieStore::ForUser() {
    const fs::path directory = UserDataDirectory();
    return CookieStore(directory.empty() ? fs::path() : directory / "cookies.txt");
}

bool CookieStore::Put(std::string_view url, const std::vector<StoredCookie>& cookies) const {
    const std::optional<CookiePlace> place = PlaceOf(url);
    if (!place || file_.empty()) return false;
    std::lock_guard lock(FileMutex());
    Easy engine = LoadedEngine(file_);
    if (!engine) return false;
    bool added = false;
    for (const StoredCookie& cookie : cookies) {
        if (!Holdable(cookie.name, cookie.value)) continue;
        // A host-only session line: domain, subdomains, path, secure, expiry, name, value.
        const std::string line = place->host + "\tFALSE\t" + place->path + "\t" +
                                 (cookie.secure ? "TRUE" : "FALSE") + "\t0\t" + cookie.name + "\t" +
                                 cookie.value;
        added = curl_easy_setopt(engine.get(), CURLOPT_COOKIELIST, line.c_str()) == CURLE_OK || added;
    }
    if (!added) return false;
    std::string text(kFileHeader);
    for (const std::string& line : EngineLines(engine.get())) text += line + "\n";
    return ReplaceFile(file_, text);
}

std::vector<std::string> CookieStore::Lines() const {
    if (file_.empty()) return {};
    std::lock_guard lock(FileMutex());
    Easy engine = LoadedEngine(file_);
    return engine ? EngineLines(engine.get()) : std::vector<std::string>();
}

}  // namespace lz
