#pragma once

#include <QStatusBar>
#include <string>
#include <vector>

class QLabel;

namespace lz::ui {

// A status bar split into parts of fixed widths, each holding one text, and a note beside
// them for something the user should notice now (the empty text: no note).
class PartedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    PartedStatusBar(const std::vector<int>& widths, QWidget* parent = nullptr);

    int PartCount() const { return static_cast<int>(parts_.size()); }
    std::string PartText(int part) const;
    void SetPartText(int part, const std::string& text);

    std::string NoteText() const { return noteText_; }
    // Replaces the note; the same text again changes nothing.
    void SetNote(const std::string& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceNote();

    std::vector<QLabel*> parts_;
    QLabel* note_;
    std::string noteText_;
};

}  // namespace lz::ui
