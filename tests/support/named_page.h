#pragma once

#include <QLabel>

#include <memory>

namespace tavrinex::testing {

// A stand-in screen the tests find on the navigator by its object name.
inline std::unique_ptr<QWidget> namedPage(const QString& name)
{
    auto label = std::make_unique<QLabel>(name);
    label->setObjectName(name);
    return label;
}

}  // namespace tavrinex::testing
