#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace tavrinex {

// The builder of a screen that code without that screen opens. It starts as a stand-in; the
// screen replaces it when it becomes part of the application, and an empty builder restores
// the stand-in.
template <typename... Args>
class ScreenBuilderSlot {
public:
    using Builder = std::function<std::unique_ptr<QWidget>(Args...)>;

    explicit ScreenBuilderSlot(Builder standIn) : standIn_(standIn), builder_(std::move(standIn)) {}

    void set(Builder builder)
    {
        standingIn_ = !builder;
        builder_ = builder ? std::move(builder) : standIn_;
    }
    const Builder& builder() const { return builder_; }
    bool isStandIn() const { return standingIn_; }

private:
    Builder standIn_;
    Builder builder_;
    bool standingIn_ = true;
};

}  // namespace tavrinex
