#include "ui/MessageWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <cmath>

#include "ui/Accessibility.h"
#include "ui/PlainLabel.h"

namespace lz::ui {
namespace {

// How wide a text may run before it wraps, as a message box of the platform keeps it.
constexpr int kWidestText = 500;

QDialogButtonBox::StandardButtons StandardButtonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
        case Buttons::YesNo:
            return QDialogButtonBox::Yes | QDialogButtonBox::No;
        case Buttons::Ok:
            break;
    }
    return QDialogButtonBox::Ok;
}

Answer AnswerOf(QDialogButtonBox::StandardButton button) {
    switch (button) {
        case QDialogButtonBox::Cancel:
            return Answer::Cancel;
        case QDialogButtonBox::Yes:
            return Answer::Yes;
        case QDialogButtonBox::No:
            return Answer::No;
        default:
            return Answer::Ok;
    }
}

Answer ClosedAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
    }
    return Answer::Ok;
}

}  // namespace

QMargins MessageWindow::FrameMargins() {
    create();
    const QMargins own = windowHandle()->frameMargins();
    // Until the window manager has framed a window its frame is unknown; the window it
    // belongs to wears the same decoration.
    if (!own.isNull() || !parentWidget()) return own;
    const QWindow* owner = parentWidget()->window()->windowHandle();
    return owner ? owner->frameMargins() : own;
}

MessageWindow::MessageWindow(const QString& title, const QString& text, Buttons buttons, Icon icon,
                             QWidget* parent)
    : QDialog(parent), text_(new QTextEdit(this)), answer_(ClosedAnswer(buttons)) {
    setWindowTitle(title);
    // A screen reader reads a dialog's description when it opens: the message itself.
    setAccessibleDescription(text);
    auto* layout = new QGridLayout(this);

    if (icon == Icon::Question) {
        QLabel* picture = PlainLabel(QString(), this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size));
        layout->addWidget(picture, 0, 0, Qt::AlignTop);
    }

    text_->setObjectName(QStringLiteral("messageText"));
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->viewport()->setAutoFillBackground(false);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setPlainText(text);
    NameControl(text_, NameOfCaption(title));
    layout->addWidget(text_, 0, 1);

    buttonBox_ = new QDialogButtonBox(StandardButtonsOf(buttons), this);
    connect(buttonBox_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        answer_ = AnswerOf(buttonBox_->standardButton(button));
        accept();
    });
    layout->addWidget(buttonBox_, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);

    FitOnScreen();
}

QString MessageWindow::Text() const {
    return text_->toPlainText();
}

Answer MessageWindow::Ask() {
    exec();
    return answer_;
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QAbstractButton* button : buttonBox_->buttons()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageWindow::FitOnScreen() {
    const QMargins frame = FrameMargins();
    const QRect area = screen()->availableGeometry();
    const QSize room = area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());

    // The text laid out apart at the widest a line may run tells the size it asks for (the
    // box's own document is laid out to the box's width, which is what is being sought).
    QTextDocument measure;
    measure.setDefaultFont(text_->font());
    measure.setDocumentMargin(text_->document()->documentMargin());
    measure.setDefaultTextOption(text_->document()->defaultTextOption());
    measure.setPlainText(text_->toPlainText());
    measure.setTextWidth(std::min(kWidestText, area.width() / 2));
    const int textHeight = static_cast<int>(std::ceil(measure.size().height()));
    const int textWidth = static_cast<int>(std::ceil(measure.idealWidth()));

    // What the window needs to show the whole text; more than there is room for scrolls.
    text_->setMinimumSize(textWidth, textHeight);
    const QSize whole = layout()->minimumSize();
    // A scrolling text gives up the width of its scroll bar, so the lines stay as measured.
    const int scrollBar = whole.height() > room.height() ? text_->verticalScrollBar()->sizeHint().width() : 0;
    text_->setMinimumSize(textWidth + scrollBar, std::min(textHeight, 3 * fontMetrics().lineSpacing()));

    setMaximumSize(room);
    resize(QSize(whole.width() + scrollBar, whole.height()).boundedTo(room));
}

}  // namespace lz::ui
