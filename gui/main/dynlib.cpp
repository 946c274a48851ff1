/*
 * Wraps a QLibrary that is loaded on open and unloaded on close, on a new file name or on
 * destruction.
 */
#include "dynlib.h"

#include <QFileInfo>

TDynamicLibrary::TDynamicLibrary(const QString& fileName) : fFileName(fileName) {}

TDynamicLibrary::~TDynamicLibrary() { close(); }

void TDynamicLibrary::setFileName(const QString& fileName) {
    close();
    fFileName = fileName;
}

void TDynamicLibrary::open() {
    if (isOpen())
        return;
    if (!QFileInfo(fFileName).isFile())
        throw EFileNotFoundError();
    auto library = std::make_unique<QLibrary>(fFileName);
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // The QLibrary is kept only once load succeeds, so a failed open leaves isOpen false and a
    // later open tries again.
    if (!library->load())
        throw EInitError();
    hLibModule = std::move(library);
}

bool TDynamicLibrary::isOpen() const { return hLibModule != nullptr; }

QFunctionPointer TDynamicLibrary::findProcedure(const char* name) {
    if (!isOpen())
        throw EDLLNotOpenError();
    return hLibModule->resolve(name);
}

void TDynamicLibrary::close() {
    if (hLibModule) {
        hLibModule->unload();
        hLibModule.reset();
    }
}
