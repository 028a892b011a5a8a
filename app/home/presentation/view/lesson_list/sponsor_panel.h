#pragma once

#include <QWidget>

namespace tavrinex {

// The sponsors' logos under their names, beside each other. The screen reader does not see
// them: the lesson list speaks for itself.
class SponsorPanel final : public QWidget {
public:
    explicit SponsorPanel(bool darkTheme, QWidget* parent = nullptr);
};

}  // namespace tavrinex
