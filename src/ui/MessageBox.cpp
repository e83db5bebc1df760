#include "ui/MessageBox.h"

#include <deque>
#include <mutex>

#include "ui/MessageWindow.h"
#include "ui/Text.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

// The mutex guards the other three fields. Answers are used up first in, first out, while shown
// grows until ClearShown.
struct TestSeam {
    std::mutex mutex;
    bool on = false;
    std::deque<Answer> nextAnswers;
    std::vector<ShownMessage> shown;
};

TestSeam& Seam() {
    static TestSeam seam;
    return seam;
}

Answer FirstButton(Buttons buttons) {
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

}  // namespace

Answer MessageBox::Show(const std::string& fullText, const std::string& title, Buttons buttons, Icon icon,
                        QWidget* parent) {
    // Messages often carry the server's own words, which may be of any length.
    const std::string text = S(ShownText(fullText));
    {
        TestSeam& seam = Seam();
        std::lock_guard lock(seam.mutex);
        if (seam.on) {
            seam.shown.push_back({title, text, buttons, icon});
            if (seam.nextAnswers.empty()) return FirstButton(buttons);
            Answer answer = seam.nextAnswers.front();
            seam.nextAnswers.pop_front();
            return answer;
        }
    }
    return OnWindowThread([&] { return MessageWindow(Q(title), Q(text), buttons, icon, parent).Ask(); });
}

void MessageBox::Info(const std::string& text, QWidget* parent) {
    Show(text, kDefaultTitle, Buttons::Ok, Icon::Question, parent);
}

bool MessageBox::Confirm(const std::string& text, QWidget* parent) {
    return Show(text, kDefaultTitle, Buttons::YesNo, Icon::None, parent) == Answer::Yes;
}

void MessageBox::SetTestMode(bool on) {
    std::lock_guard lock(Seam().mutex);
    // Switching the mode leaves recorded messages and queued answers in place.
    Seam().on = on;
}

void MessageBox::SetNextAnswer(Answer answer) {
    std::lock_guard lock(Seam().mutex);
    Seam().nextAnswers.push_back(answer);
}

std::vector<ShownMessage> MessageBox::Shown() {
    std::lock_guard lock(Seam().mutex);
    return Seam().shown;
}

void MessageBox::ClearShown() {
    std::lock_guard lock(Seam().mutex);
    Seam().shown.clear();
    // Answers left unused go too, so they cannot reach the boxes of a later test.
    Seam().nextAnswers.clear();
}

}  // namespace lz::ui
