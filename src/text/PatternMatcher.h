#pragma once

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace lz {

// One regular expression run over one text, keeping the matches so that their texts and
// the texts of their groups can be asked for afterwards. Matches and groups count from 1;
// a query for anything that does not exist answers with the empty text (or 0) and never
// fails. Texts are UTF-8; positions are byte offsets in the GBK form of the subject, the
// unit in which the rest of the program counts.
//
// The syntax is that of script regular expressions (ECMAScript style): classes, counted and
// lazy repetition, groups, "\uXXXX" escapes. Matching is on characters, so a Chinese
// character is one character for the expression. The dot never matches a line break
// ("\n" or "\r"), and in multi-line mode "^" and "$" also match at either.
//
// An object belongs to the thread that uses it; several threads each hold their own.
class PatternMatcher {
public:
    PatternMatcher() = default;
    PatternMatcher(PatternMatcher&&) noexcept = default;
    PatternMatcher& operator=(PatternMatcher&&) noexcept = default;

    // Replaces the expression, the matches and the subject. False for an invalid pattern,
    // which leaves nothing behind: every later query answers empty or 0. A valid pattern that
    // finds nothing is a success.
    bool Execute(std::string_view pattern, std::string_view subject, bool caseSensitive = false,
                 bool multiLine = true, bool global = true);

    // The pattern of the last successful Execute.
    std::string GetPattern() const;

    // The subject with the kept matches replaced by replacement, in which "$1" to "$99" stand
    // for a group, "$&" for the match, "$`" and "$'" for the text before and after it, and
    // "$$" for "$".
    std::string Replace(std::string_view replacement) const;

    int MatchCount() const;
    // The text of match n; with wantPosition, *position receives its byte offset from 0 in
    // the GBK subject (it is left alone when the match does not exist).
    std::string MatchText(int n, bool wantPosition = false, int* position = nullptr) const;
    // The text of group g of match n; empty when either does not exist or the group took no
    // part in the match. The position as for MatchText.
    std::string SubMatchText(int n, int g, bool wantPosition = false, int* position = nullptr) const;
    // The number of groups of the first match; 0 when nothing matched.
    int SubMatchCount() const;

    // An independent matcher with the same expression, matches and subject.
    PatternMatcher Copy() const;
    // Drops expression, matches and subject; the object then answers like a new one.
    void Destroy();

private:
    PatternMatcher(const PatternMatcher&) = default;

    const QRegularExpressionMatch* Match(int n) const;
    int GbkOffset(qsizetype characterIndex) const;

    std::string pattern_;
    QRegularExpression expression_;
    std::vector<QRegularExpressionMatch> matches_;
    QString subject_;
};

}  // namespace lz
