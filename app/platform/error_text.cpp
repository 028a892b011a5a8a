/*
 * Turns a stored exception into log text by rethrowing it and catching, in order, AppError,
 * std::exception, then anything else.
 */
#include "platform/error_text.h"

#include "platform/app_error.h"

namespace tavrinex {

QString errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppError& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace tavrinex
