#pragma once

#include <QStatusBar>
#include <string>
#include <vector>

class QLabel;

namespace lz::ui {

// A status bar split into parts of fixed widths, each holding one text.
class PartedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    PartedStatusBar(const std::vector<int>& widths, QWidget* parent = nullptr);

    int PartCount() const { return static_cast<int>(parts_.size()); }
    std::string PartText(int part) const;
    void SetPartText(int part, const std::string& text);

private:
    std::vector<QLabel*> parts_;
};

}  // namespace lz::ui
