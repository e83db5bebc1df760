#include "funds/QrRechargeWorker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "encoding/Gbk.h"
#include "funds/Amount.h"
#include "net/HttpRequest.h"
#include "service/Call.h"
#include "service/TextOps.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"

namespace lz {
namespace {

constexpr std::string_view kRefusalSeparator = "\xFF\x7B\xE7";

std::string AmountText(const QrRechargeControls& controls) {
    return controls.amountBox.Do([](QLineEdit* box) { return ui::EditText(box); });
}

void SetBusy(const QrRechargeControls& controls, bool busy) {
    controls.button.Do([busy](QPushButton* button) { button->setEnabled(!busy); });
    controls.busyLabel.Do([busy](QLabel* label) { label->setVisible(busy); });
}

// A code for another amount must not stay scannable, and the busy label must not sit over
// it: the picture goes before the label shows.
void ClearPicture(const QrRechargeControls& controls) {
    controls.picture.Do([](QLabel* picture) { picture->clear(); });
}

// The image, when the box still asks for the amount it was made for. The box is read in
// the same window-thread step that sets the picture, so no edit slips in between; an edit
// during the request has cleared the picture already.
void ShowCodeFor(const QrRechargeControls& controls, const std::string& amount, const std::string& body) {
    controls.picture.Do([&controls, &amount, &body](QLabel* picture) {
        if (AmountText(controls) == amount) ui::SetPicture(picture, body);
    });
}

}  // namespace

std::optional<std::string> QrRefusalText(const std::string& body) {
    const std::vector<std::string> pieces = Split(body, kRefusalSeparator);
    if (pieces.size() < 2) return std::nullopt;
    return GbkToUtf8(pieces[1]);
}

void QrRechargeWorker(const QrRechargeControls& controls) {
    if (IsBelowMinimum(AmountOf(AmountText(controls)), 1.0)) {
        ui::MessageBox::Info("充值金额不能少于1");
        return;
    }
    ClearPicture(controls);
    SetBusy(controls, true);

    // The amount goes out as typed, read again now.
    const std::string amount = AmountText(controls);
    HttpRequest request;
    const std::string body = Call("sc", {.params = {{"j", amount}}, .bytes = true, .request = &request}).text;

    if (std::optional<std::string> refusal = QrRefusalText(body)) {
        ui::MessageBox::Info(ui::S(ui::ShownText(*refusal)));
    } else {
        // The QR image; an empty body (a failed request) leaves the picture empty.
        ShowCodeFor(controls, amount, body);
    }
    SetBusy(controls, false);
}

}  // namespace lz
