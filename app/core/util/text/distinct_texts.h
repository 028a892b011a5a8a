#pragma once

#include <QSet>
#include <QString>

#include <vector>

namespace tavrinex {

// Texts in the order first met, each once. The set keeps a course of thousands of rows linear.
class DistinctTexts {
public:
    void add(const QString& text)
    {
        if (seen_.contains(text))
            return;
        seen_.insert(text);
        texts_.push_back(text);
    }
    const std::vector<QString>& texts() const { return texts_; }

private:
    QSet<QString> seen_;
    std::vector<QString> texts_;
};

}  // namespace tavrinex
