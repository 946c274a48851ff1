/*
 * Keeps one QApplication for the whole test program inside a GoogleTest environment, creating it
 * on the first request and destroying it in the environment's TearDown.
 */
#include "widget_test_application.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Owns the application for the test program; GoogleTest tears it down after
// the last test.
class TApplicationEnvironment : public ::testing::Environment {
public:
    QApplication& application() {
        if (!fApplication)
            fApplication = std::make_unique<QApplication>(fArgc, fArgv);
        return *fApplication;
    }
    void TearDown() override { fApplication.reset(); }

private:
    // QApplication keeps references to argc and argv, so both live in the environment as long as
    // the application does; the name is a writable buffer.
    int fArgc = 1;
    char fName[32] = "qarvo-widget-tests";
    char* fArgv[2] = {fName, nullptr};
    std::unique_ptr<QApplication> fApplication;
};

TApplicationEnvironment* const gEnvironment = static_cast<TApplicationEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment));

} // namespace

QApplication& widgetTestApplication() {
    // The locale is set on every call, so each test that asks for the application starts from US
    // English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return gEnvironment->application();
}
