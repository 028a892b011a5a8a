#pragma once

#include <QStringList>

#include <optional>

namespace tavrinex::key_acquaintance {

// Which keys of a group sub-task the learner has pressed so far. A sub-task that names no group
// accepts nothing.
class KeyGroupProgress {
public:
    KeyGroupProgress() = default;
    explicit KeyGroupProgress(std::optional<QStringList> acceptedKeys) : accepted_(std::move(acceptedKeys)) {}

    bool hasGroup() const { return accepted_.has_value(); }
    bool accepts(const QString& keyCode) const { return accepted_ && accepted_->contains(keyCode); }

    // Counts an accepted key once, however often it is pressed; true once every key of the group
    // has been pressed.
    bool press(const QString& keyCode)
    {
        if (!accepts(keyCode))
            return false;
        if (!pressed_.contains(keyCode))
            pressed_.append(keyCode);
        return pressed_.size() == accepted_->size();
    }

    const QStringList& pressed() const { return pressed_; }

private:
    std::optional<QStringList> accepted_;
    QStringList pressed_;
};

}  // namespace tavrinex::key_acquaintance
