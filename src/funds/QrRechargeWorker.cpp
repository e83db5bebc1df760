#include "funds/QrRechargeWorker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "funds/Amount.h"
#include "net/HttpRequest.h"
#include "service/Gbk.h"
#include "service/ServiceCall.h"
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
    SetBusy(controls, true);

    // The amount goes out as typed, read again now.
    HttpRequest request;
    const std::string body = ServiceCallBytes(request, "sc", {{"j", AmountText(controls)}});

    if (std::optional<std::string> refusal = QrRefusalText(body)) {
        ui::MessageBox::Info(ui::S(ui::ShownText(*refusal)));
    } else {
        // The QR image; an empty body (a failed request) clears the picture.
        controls.picture.Do([&body](QLabel* picture) { ui::SetPicture(picture, body); });
    }
    SetBusy(controls, false);
}

}  // namespace lz
