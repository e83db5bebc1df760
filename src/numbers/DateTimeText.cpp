#include "numbers/DateTimeText.h"

#include <QRegularExpression>

namespace lz {

std::string DateTimeText(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    std::string text = std::to_string(date.year()) + "年" + std::to_string(date.month()) + "月" +
                       std::to_string(date.day()) + "日";
    const std::string hour = std::to_string(time.hour()) + "时";
    const std::string minute = std::to_string(time.minute()) + "分";
    if (time.second() != 0) {
        text += hour + minute + std::to_string(time.second()) + "秒";
    } else if (time.minute() != 0) {
        text += hour + minute;
    } else if (time.hour() != 0) {
        text += hour;
    }
    return text;
}

std::optional<QDateTime> ParseDateTimeText(std::string_view text) {
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{1,4})年(\\d{1,2})月(\\d{1,2})日(?:(\\d{1,2})时(?:(\\d{1,2})分(?:(\\d{1,2})秒)?)?)?$"));
    const QRegularExpressionMatch match =
        form.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch()) return std::nullopt;
    auto number = [&match](int group) {
        return match.captured(group).isEmpty() ? 0 : match.captured(group).toInt();
    };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // A time that the clocks skip when daylight saving time begins is no local time at all.
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid() || local.date() != date || local.time() != time) return std::nullopt;
    return local;
}

}  // namespace lz
