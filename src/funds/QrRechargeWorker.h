#pragma once

#include <optional>
#include <string>

#include "ui/LiveControl.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lz {

// The controls of the recharge window that the QR worker reads and writes. The window may
// be closed while the worker waits for the server; its controls then ignore the worker.
struct QrRechargeControls {
    ui::LiveControl<QLineEdit> amountBox;
    ui::LiveControl<QPushButton> button;
    ui::LiveControl<QLabel> busyLabel;
    ui::LiveControl<QLabel> picture;
};

// One QR-code request (sc) for the amount in the box, on a thread of its own: checks the
// amount, clears the picture, disables the button and shows the busy label while it waits,
// then shows the server's refusal, or the image when the box still holds the amount it
// was made for. A refused or failed request leaves no picture, so no code of another
// amount can be scanned.
void QrRechargeWorker(const QrRechargeControls& controls);

// A refusal of sc is the body cut by the three bytes FF 7B E7; its message is the second
// piece, in GBK. Nothing when the body is not cut that way (it is then the image).
std::optional<std::string> QrRefusalText(const std::string& body);

}  // namespace lz
