#include "platform/audio_module_loader.h"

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

#if defined(_WIN32)
// Windows looks in the program's folder first, where the libraries lie.
CreateAudioModule findEntryPoint()
{
    QLibrary library(QStringLiteral("app_audio"));
    auto entry = reinterpret_cast<CreateAudioModule>(library.resolve(kAudioModuleEntryPoint));
    if (!entry)
        throw AppError(QStringLiteral("The audio library cannot be loaded: ") + library.errorString());
    return entry;
}
#else
// Its address lies in the application library, wherever that was loaded from.
void applicationLibraryAnchor() {}

CreateAudioModule findEntryPoint()
{
    Dl_info application{};
    if (dladdr(reinterpret_cast<const void*>(&applicationLibraryAnchor), &application) == 0 || !application.dli_fname)
        throw AppError(QStringLiteral("The audio library cannot be found"));
    const QString path = QFileInfo(QString::fromLocal8Bit(application.dli_fname)).absolutePath()
                         + QStringLiteral("/libapp_audio.so");
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    auto entry = library ? reinterpret_cast<CreateAudioModule>(dlsym(library, kAudioModuleEntryPoint)) : nullptr;
    if (!entry)
        throw AppError(QStringLiteral("The audio library cannot be loaded: ") + QString::fromLocal8Bit(dlerror()));
    return entry;
}
#endif

}  // namespace

std::unique_ptr<AudioModule> loadAudioModule(Scheduler& scheduler)
{
    return std::unique_ptr<AudioModule>(findEntryPoint()(scheduler));
}

}  // namespace tavrinex
