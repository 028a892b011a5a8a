/*
 * Holds the installed StoredCourseLanguage reader in a function-local RegisteredService created on
 * first use, so install and readStoredCourseLanguage share one holder.
 */
#include "core/util/session/stored_course_language.h"

#include "core/util/registration/registered_service.h"

namespace tavrinex {
namespace {

RegisteredService<StoredCourseLanguage>& installedReader()
{
    static RegisteredService<StoredCourseLanguage> reader(
        QStringLiteral("No reader of the stored course language is registered"));
    return reader;
}

}  // namespace

void StoredCourseLanguage::install(std::unique_ptr<StoredCourseLanguage> reader)
{
    installedReader().install(std::move(reader));
}

// Nothing is cached here: each call asks whichever reader is installed at that moment, so a
// changed preference is seen on the next call.
std::optional<QString> readStoredCourseLanguage() { return installedReader().get().read(); }

}  // namespace tavrinex
