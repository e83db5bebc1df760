#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace lz {

// A text of the main window that the window thread and workers both use; each call is
// atomic by itself, like a single control operation, and nothing groups several calls.
class SharedText {
public:
    explicit SharedText(std::string initial = {}) : text_(std::move(initial)) {}

    std::string Get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void Set(std::string text) {
        std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }
    void Append(std::string_view text) {
        std::lock_guard lock(mutex_);
        text_ += text;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace lz
