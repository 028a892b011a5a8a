/*
 * Finds a library's entry point, calls it and returns its answer; a failure at either step becomes
 * an AppError naming the library and the reason. On Windows QLibrary looks the library up by name.
 * Elsewhere the path is built from the folder of the file that holds applicationLibraryAnchor and
 * opened with dlopen, and neither branch unloads the library afterwards.
 */
#include "platform/library_loader.h"

#include "platform/app_error.h"

#if defined(_WIN32)
#include <QLibrary>
#else
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#endif

namespace tavrinex {
namespace {

QString cannotLoad(const QString& library, const QString& reason)
{
    return QStringLiteral("The library %1 cannot be loaded: %2").arg(library, reason);
}

#if defined(_WIN32)
// Windows looks in the program's folder first, where the libraries lie.
LibraryEntryPoint findEntryPoint(const QString& library, const char* entryPoint)
{
    QLibrary loaded(library);
    auto entry = reinterpret_cast<LibraryEntryPoint>(loaded.resolve(entryPoint));
    if (!entry)
        throw AppError(cannotLoad(library, loaded.errorString()));
    return entry;
}
#else
// Its address lies in the application library, wherever that was loaded from.
void applicationLibraryAnchor() {}

LibraryEntryPoint findEntryPoint(const QString& library, const char* entryPoint)
{
    Dl_info application{};
    // dladdr finds the loaded file that contains the anchor function; a zero return or an empty
    // file name leaves no folder to look in.
    if (dladdr(reinterpret_cast<const void*>(&applicationLibraryAnchor), &application) == 0 || !application.dli_fname)
        throw AppError(cannotLoad(library, QStringLiteral("the application library's folder is unknown")));
    // For example, library "app_keychain" beside the application library resolves to that
    // library's folder plus "/libapp_keychain.so".
    const QString path = QFileInfo(QString::fromLocal8Bit(application.dli_fname)).absolutePath()
                         + QStringLiteral("/lib%1.so").arg(library);
    // RTLD_NOW resolves every symbol at once, so a missing dependency fails here rather than at a
    // later call. RTLD_LOCAL keeps the library's symbols out of the global namespace.
    void* loaded = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    auto entry = loaded ? reinterpret_cast<LibraryEntryPoint>(dlsym(loaded, entryPoint)) : nullptr;
    // dlerror gives the reason whether dlopen or dlsym was the step that failed.
    if (!entry)
        throw AppError(cannotLoad(library, QString::fromLocal8Bit(dlerror())));
    return entry;
}
#endif

}  // namespace

const void* loadLibraryInterface(const QString& library, const char* entryPoint)
{
    return findEntryPoint(library, entryPoint)();
}

}  // namespace tavrinex
