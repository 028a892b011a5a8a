/*
 * Keeps one process-wide ThemeDialogOpener, installed by the code that owns the dialog and fetched
 * by callers that know only the interface.
 */
#include "core/util/dialogs/theme_dialog_opener.h"

#include "core/util/registration/registered_service.h"

namespace tavrinex {
namespace {

// Built on first use, so it exists whatever order statics start in.
RegisteredService<ThemeDialogOpener>& registered()
{
    static RegisteredService<ThemeDialogOpener> opener(QStringLiteral("No display-theme dialog is registered"));
    return opener;
}

}  // namespace

void ThemeDialogOpener::install(std::unique_ptr<ThemeDialogOpener> opener) { registered().install(std::move(opener)); }

ThemeDialogOpener& ThemeDialogOpener::installed() { return registered().get(); }

}  // namespace tavrinex
