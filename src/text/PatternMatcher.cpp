#include "text/PatternMatcher.h"

#include <algorithm>

#include "encoding/Gbk.h"

namespace lz {
namespace {

// Script expressions end a line at "\n" or "\r". PCRE's default ends it at "\n" alone,
// which would let the dot take the "\r" of a "\r\n" line break.
const QString kLineBreaks = QStringLiteral("(*ANYCRLF)");

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The engine spells script syntax's "\uXXXX" as "\x{XXXX}"; a "\u" without four hex digits
// is a plain "u" in scripts. Every other escape means the same in both.
QString ToEngineSyntax(const QString& pattern) {
    QString translated;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'\\' || i + 1 == pattern.size()) {
            translated += pattern[i];
            continue;
        }
        if (pattern[i + 1] != u'u') {
            translated += pattern.mid(i, 2);
            ++i;
            continue;
        }
        QString hex = pattern.mid(i + 2, 4);
        bool isCodeUnit = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), IsHexDigit);
        translated += isCodeUnit ? QStringLiteral("\\x{") + hex + u'}' : QStringLiteral("u");
        i += isCodeUnit ? 5 : 1;
    }
    return translated;
}

// Appends replacement with its "$" forms filled in from match.
void AppendReplacement(QString& out, const QString& replacement, const QRegularExpressionMatch& match,
                       const QString& subject, int groupCount) {
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        QChar c = replacement[i];
        QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c != u'$' || next.isNull()) {
            out += c;
        } else if (next == u'$') {
            out += u'$';
            ++i;
        } else if (next == u'&') {
            out += match.captured(0);
            ++i;
        } else if (next == u'`') {
            out += subject.left(match.capturedStart(0));
            ++i;
        } else if (next == u'\'') {
            out += subject.mid(match.capturedEnd(0));
            ++i;
        } else if (IsAsciiDigit(next)) {
            // Two digits name a group when such a group exists; otherwise one digit may.
            int one = next.unicode() - u'0';
            QChar after = i + 2 < replacement.size() ? replacement[i + 2] : QChar();
            int two = IsAsciiDigit(after) ? one * 10 + (after.unicode() - u'0') : 0;
            if (two >= 1 && two <= groupCount) {
                out += match.captured(two);
                i += 2;
            } else if (one >= 1 && one <= groupCount) {
                out += match.captured(one);
                ++i;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
}

}  // namespace

bool PatternMatcher::Execute(std::string_view pattern, std::string_view subject, bool caseSensitive,
                             bool multiLine, bool global) {
    Destroy();
    QRegularExpression::PatternOptions options;
    if (!caseSensitive) options |= QRegularExpression::CaseInsensitiveOption;
    if (multiLine) options |= QRegularExpression::MultilineOption;
    QString wide = QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size()));
    QRegularExpression expression(kLineBreaks + ToEngineSyntax(wide), options);
    if (!expression.isValid()) return false;

    pattern_ = pattern;
    expression_ = expression;
    subject_ = QString::fromUtf8(subject.data(), static_cast<qsizetype>(subject.size()));
    if (global) {
        auto it = expression_.globalMatch(subject_);
        while (it.hasNext()) matches_.push_back(it.next());
    } else if (auto match = expression_.match(subject_); match.hasMatch()) {
        matches_.push_back(match);
    }
    return true;
}

std::string PatternMatcher::GetPattern() const {
    return pattern_;
}

std::string PatternMatcher::Replace(std::string_view replacement) const {
    if (expression_.pattern().isEmpty()) return {};
    QString wideReplacement =
        QString::fromUtf8(replacement.data(), static_cast<qsizetype>(replacement.size()));
    QString result;
    qsizetype copied = 0;
    for (const auto& match : matches_) {
        result += subject_.mid(copied, match.capturedStart(0) - copied);
        AppendReplacement(result, wideReplacement, match, subject_, expression_.captureCount());
        copied = match.capturedEnd(0);
    }
    result += subject_.mid(copied);
    return result.toStdString();
}

int PatternMatcher::MatchCount() const {
    return static_cast<int>(matches_.size());
}

std::string PatternMatcher::MatchText(int n, bool wantPosition, int* position) const {
    const auto* match = Match(n);
    if (!match) return {};
    if (wantPosition && position) *position = GbkOffset(match->capturedStart(0));
    return match->captured(0).toStdString();
}

std::string PatternMatcher::SubMatchText(int n, int g, bool wantPosition, int* position) const {
    const auto* match = Match(n);
    if (!match || g < 1 || match->capturedStart(g) < 0) return {};
    if (wantPosition && position) *position = GbkOffset(match->capturedStart(g));
    return match->captured(g).toStdString();
}

int PatternMatcher::SubMatchCount() const {
    return matches_.empty() ? 0 : expression_.captureCount();
}

PatternMatcher PatternMatcher::Copy() const {
    return *this;
}

void PatternMatcher::Destroy() {
    pattern_.clear();
    expression_ = QRegularExpression();
    matches_.clear();
    subject_.clear();
}

const QRegularExpressionMatch* PatternMatcher::Match(int n) const {
    return n >= 1 && n <= MatchCount() ? &matches_[static_cast<size_t>(n - 1)] : nullptr;
}

// The byte offset of a character in the GBK subject is the GBK length of what precedes it.
// (Searching the match text from the character index onward, as a byte search, could land
// on an earlier occurrence that the expression rejected, or inside a double-byte character.)
int PatternMatcher::GbkOffset(qsizetype characterIndex) const {
    return GbkLength(subject_.left(characterIndex).toStdString());
}

}  // namespace lz
