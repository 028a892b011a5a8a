#pragma once

#include "platform/app_error.h"

#include <QString>

#include <memory>
#include <utility>

namespace tavrinex {

// Holds the implementation of one interface that core declares and another layer installs at
// start (home's registerHomeServices). Asking before anything is installed throws AppError
// naming what is missing, so a forgotten registration shows at its first use.
template <typename Interface>
class RegisteredService {
public:
    // `notRegistered` is the error's text, e.g. "No lesson flow queries are registered".
    explicit RegisteredService(QString notRegistered) : notRegistered_(std::move(notRegistered)) {}

    // Replaces the installed implementation; nullptr removes it.
    void install(std::unique_ptr<Interface> service) { service_ = std::move(service); }

    Interface& get() const
    {
        if (!service_)
            throw AppError(notRegistered_);
        return *service_;
    }

private:
    QString notRegistered_;
    std::unique_ptr<Interface> service_;
};

}  // namespace tavrinex
