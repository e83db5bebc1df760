/*
 * Edits and reads a cookie jar kept as one framed text, where the "; " that ends one cookie also
 * begins the next. Lookups search for the name with the separator in front and "=" behind, so the
 * edits have to leave that framing intact. Response cookies and caller's text both end up in
 * PutCookie, while removals cut a cookie out together with its leading separator. The merging
 * functions compare the jar with a copy taken at the start to tell whether it changed.
 */
#include "net/CookieJarText.h"

#include <optional>

namespace lz {
namespace {

constexpr std::string_view kSeparator = "; ";

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The separator in front keeps a name from matching the tail of a longer one: "; id=" is not found
// in "; uid=5; ".
std::string Key(std::string_view name) {
    return std::string(kSeparator) + std::string(name) + "=";
}

// Where the stored cookie of that name starts ("; " included) and where the "; " that
// ends it starts; nothing when the name is not in the jar or its cookie is not ended.
struct StoredCookie {
    size_t start;
    size_t end;
};

std::optional<StoredCookie> FindStored(std::string_view jar, std::string_view name) {
    const std::string key = Key(name);
    const size_t start = jar.find(key);
    if (start == std::string_view::npos) return std::nullopt;
    // The search starts behind the key, so the separator found is the closing one. In "; a=1; b=2;
    // " the cookie a gives start 0 and end 5.
    const size_t end = jar.find(kSeparator, start + key.size());
    if (end == std::string_view::npos) return std::nullopt;
    return StoredCookie{start, end};
}

bool Contains(std::string_view jar, std::string_view name) {
    return jar.find(Key(name)) != std::string_view::npos;
}

// Puts name=value at the end, or in the place of the stored cookie of that name.
void PutCookie(std::string& jar, std::string_view name, std::string_view cookie) {
    // Appending relies on the jar already ending in "; ". A name that is present but has no
    // closing separator matches neither branch, and the jar stays as it is.
    if (!Contains(jar, name)) {
        jar.append(cookie);
        jar.append(kSeparator);
    } else if (auto stored = FindStored(jar, name)) {
        const size_t valueStart = stored->start + kSeparator.size();
        jar.replace(valueStart, stored->end - valueStart, cookie);
    }
}

void RemoveCookie(std::string& jar, std::string_view name) {
    // The closing separator stays behind to open the next cookie: removing a from "; a=1; b=2; "
    // leaves "; b=2; ", and removing the last cookie leaves "; ".
    if (auto stored = FindStored(jar, name)) jar.erase(stored->start, stored->end - stored->start);
}

// Calls f(piece) for every ";"-separated piece, leading blanks removed.
template <class F>
void ForEachPiece(std::string_view text, F f) {
    while (true) {
        const size_t cut = text.find(';');
        f(WithoutLeadingBlanks(text.substr(0, cut)));
        // Tested after the call, so the rest behind the last ";" is passed on too, even when it is
        // empty: "a=1;" gives "a=1" and "".
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
}

}  // namespace

bool FitsCookieHeader(std::string_view text) {
    // The length is given because the literal holds a NUL, at which a plain conversion would stop.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool HasRemovalMarker(std::string_view cookie) {
    // Guards the subtraction below, which would wrap around for a shorter text.
    if (cookie.size() < 8) return false;
    const std::string_view tail = cookie.substr(cookie.size() - 8);
    return tail == "=deleted" || tail == "=DELETED" || tail == "=Deleted";
}

// Cookies take effect one after another, so a later one sees what an earlier one did: a=1 followed
// by a=deleted leaves no a when keepRemoved is off.
bool MergeResponseCookies(std::string& jar, const std::vector<std::string>& cookies, bool keepRemoved) {
    const std::string before = jar;
    for (const std::string& cookie : cookies) {
        const size_t equals = cookie.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view name = std::string_view(cookie).substr(0, equals);
        const bool removed = HasRemovalMarker(cookie);
        if (!Contains(jar, name)) {
            if (!removed) PutCookie(jar, name, cookie);
        } else if (keepRemoved && (removed || equals + 1 == cookie.size())) {
            // With a=1 stored, "a=" ends up here and a=1 stays; without keepRemoved the same text
            // would replace it by an empty value.
            continue;
        } else if (removed) {
            RemoveCookie(jar, name);
        } else {
            PutCookie(jar, name, cookie);
        }
    }
    return jar != before;
}

bool MergeCookieText(std::string& jar, std::string_view text) {
    const std::string before = jar;
    ForEachPiece(text, [&jar](std::string_view piece) {
        const size_t equals = piece.find('=');
        if (equals == std::string_view::npos) return;
        if (!FitsCookieHeader(piece)) return;
        PutCookie(jar, piece.substr(0, equals), piece);
    });
    return jar != before;
}

bool DeleteCookieNames(std::string& jar, std::string_view names) {
    const std::string before = jar;
    ForEachPiece(names, [&jar](std::string_view piece) {
        // An empty piece, such as the one behind a closing ";", would otherwise search for "; ="
        // and remove a cookie with an empty name.
        if (piece.empty()) return;
        RemoveCookie(jar, piece.substr(0, piece.find('=')));
    });
    return jar != before;
}

std::string JarCookieValue(std::string_view jar, std::string_view name, bool withName) {
    if (name.empty()) return {};
    const std::string key = Key(name);
    const size_t start = jar.find(key);
    if (start == std::string_view::npos) return {};
    const size_t from = withName ? start + kSeparator.size() : start + key.size();
    // Looks for a bare ";" and falls back to the end of the text, so a last cookie without a
    // closing separator can still be read, unlike in FindStored.
    const size_t end = jar.find(';', start + key.size());
    return std::string(jar.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

std::string FramedCookieJar(std::string_view replacement) {
    std::string jar = replacement.starts_with(kSeparator)
                          ? std::string(replacement)
                          : std::string(kSeparator) + std::string(replacement);
    // A text ending in ";" lacks just the blank: "a=1;" becomes "; a=1; ". An empty replacement is
    // already "; " here and stays the empty jar.
    if (!jar.ends_with(kSeparator)) jar += jar.ends_with(';') ? " " : "; ";
    return jar;
}

std::string UnframedCookieJar(std::string_view jar) {
    if (jar.starts_with(kSeparator)) jar.remove_prefix(kSeparator.size());
    // Checked on what the first cut left, so the empty jar "; " gives an empty text.
    if (jar.ends_with(kSeparator)) jar.remove_suffix(kSeparator.size());
    return std::string(jar);
}

}  // namespace lz
