/*
 * Stores a moment on an edit box as two dynamic properties beside its text, and gives it back only
 * while the text still matches the one it was written with. No signal handler is needed to notice
 * edits, because the comparison happens on reading.
 */
#include "ui/EditMoment.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>

#include "ui/Text.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

// Dynamic properties of the box: the moment, and the text it was written with.
constexpr const char* kMomentProperty = "lanzetongMoment";
constexpr const char* kMomentTextProperty = "lanzetongMomentText";

}  // namespace

void SetEditTextAndMoment(QLineEdit* edit, const std::string& text, const std::optional<QDateTime>& moment) {
    QPointer<QLineEdit> guarded(edit);
    OnWindowThread([guarded, text, moment] {
        if (!guarded) return;
        guarded->setText(ShownText(text));
        guarded->setProperty(kMomentProperty, moment ? QVariant(*moment) : QVariant());
        // Takes the text back from the box, since setText may have received a shortened one and
        // the later comparison is with the box.
        guarded->setProperty(kMomentTextProperty, moment ? QVariant(guarded->text()) : QVariant());
    });
}

TextAndMoment EditTextAndMoment(QLineEdit* edit) {
    QPointer<QLineEdit> guarded(edit);
    return OnWindowThread([guarded] {
        if (!guarded) return TextAndMoment{};
        TextAndMoment shown{S(guarded->text()), std::nullopt};
        const QVariant moment = guarded->property(kMomentProperty);
        // After writing "10:00", typing "10:05" hides the moment; typing "10:00" again brings it
        // back.
        if (moment.isValid() && guarded->property(kMomentTextProperty).toString() == guarded->text())
            shown.moment = moment.toDateTime();
        return shown;
    });
}

}  // namespace lz::ui
