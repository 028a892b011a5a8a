#pragma once

#include <QWidget>

namespace tavrinex {

// Stands for a screen that is not part of the application yet: it announces the screen's name
// and nothing else. Its object name is the screen's name.
class StandInScreen final : public QWidget {
public:
    explicit StandInScreen(const QString& screenName, QWidget* parent = nullptr);
};

}  // namespace tavrinex
