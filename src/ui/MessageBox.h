#pragma once

#include <string>
#include <vector>

class QWidget;

namespace lz::ui {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { Question, None };
enum class Answer { Ok, Cancel, Yes, No };

struct ShownMessage {
    std::string title;
    std::string text;
    Buttons buttons;
    Icon icon;
};

// Every message of the client goes through here. Tests switch on test mode, queue the
// next answers and read what was shown; in test mode no real box is ever opened. What is
// shown of a text is capped like every server text (ShownText), in test mode too.
class MessageBox {
public:
    static constexpr const char* kDefaultTitle = "信息：";

    static Answer Show(const std::string& text, const std::string& title = kDefaultTitle,
                       Buttons buttons = Buttons::Ok, Icon icon = Icon::Question, QWidget* parent = nullptr);
    // The usual message: OK button, question-mark icon, default title.
    static void Info(const std::string& text, QWidget* parent = nullptr);
    // A confirmation asking with the action's own name: Yes and No, no icon. True on Yes.
    static bool Confirm(const std::string& text, QWidget* parent = nullptr);

    // Test seam.
    static void SetTestMode(bool on);
    // The answer for the next box; without one, test mode answers with the first button.
    static void SetNextAnswer(Answer answer);
    static std::vector<ShownMessage> Shown();
    static void ClearShown();
};

}  // namespace lz::ui
