#pragma once

#include <curl/curl.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Simulator.h"

namespace lz::test {

// The simulator's web site (pages that set cookies and redirect) on an ephemeral port.
class WebSite {
public:
    int Port() const { return sim_.Port(sim::Role::Web); }
    std::string Url(std::string_view target) const {
        return "http://127.0.0.1:" + std::to_string(Port()) + std::string(target);
    }
    // "/set_cookie?c=...&c=..." with each Set-Cookie line escaped.
    std::string SetCookieUrl(std::initializer_list<std::string_view> lines) const {
        return Url("/set_cookie" + Query(lines));
    }
    static std::string Escaped(std::string_view text) {
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
        std::string result(escaped ? escaped : "");
        curl_free(escaped);
        return result;
    }
    static std::string Query(std::initializer_list<std::string_view> cookieLines) {
        std::string query;
        for (std::string_view line : cookieLines) query += (query.empty() ? "?c=" : "&c=") + Escaped(line);
        return query;
    }

    std::vector<sim::LoggedRequest> Requests() const { return sim_.Requests(); }
    void ClearRequests() { sim_.ClearRequests(); }

private:
    sim::Simulator sim_;
};

// A fresh XDG_DATA_HOME for the test, so the per-user cookie store starts empty and lives
// in a temporary directory; the old value comes back afterwards.
class TemporaryDataHome {
public:
    TemporaryDataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanzetong-cookies-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        if (const char* old = ::getenv("XDG_DATA_HOME")) old_ = old;
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    }
    ~TemporaryDataHome() {
        if (old_) {
            ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    std::filesystem::path StoreFile() const { return dir_ / "lanzetong" / "cookies.txt"; }

private:
    std::filesystem::path dir_;
    std::optional<std::string> old_;
};

}  // namespace lz::test
