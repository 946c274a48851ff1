// TDynamicLibrary: a library loaded at run time, here the analysis engine,
// which the Run command loads for one run and unloads again.
#pragma once

#include <QLibrary>
#include <QString>

#include <memory>
#include <stdexcept>

class EDLLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EInitError : public EDLLError {
public:
    EInitError() : EDLLError("Library failed to properly initialize") {}
};
class EFileNotFoundError : public EDLLError {
public:
    EFileNotFoundError() : EDLLError("Library could not be located") {}
};
class EDLLNotOpenError : public EDLLError {
public:
    EDLLNotOpenError() : EDLLError("Library is not open") {}
};

class TDynamicLibrary {
public:
    explicit TDynamicLibrary(const QString& fileName = {});
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const QString& fileName() const { return fFileName; }
    // Closes the library first when it is loaded.
    void setFileName(const QString& fileName);
    // No-op when loaded; throws EFileNotFoundError or EInitError on failure.
    void open();
    bool isOpen() const;
    // The address of the named export, nullptr when it has none.
    // Throws EDLLNotOpenError when the library is not loaded.
    QFunctionPointer findProcedure(const char* name);
    void close();

private:
    QString fFileName;
    std::unique_ptr<QLibrary> hLibModule;  // null while not loaded
};
