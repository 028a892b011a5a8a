#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tavrinex {

// An error with the text the system shows, logs or compares. Synchronous operations (database,
// decoding) throw it or a subclass; asynchronous ones hand it to their completion instead.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

}  // namespace tavrinex
