#pragma once

#include <QDialog>
#include <string>

namespace lz {

// The announcement shown once after a successful login.
class NoticeWindow : public QDialog {
    Q_OBJECT
public:
    explicit NoticeWindow(const std::string& announcement, QWidget* parent = nullptr);
};

}  // namespace lz
