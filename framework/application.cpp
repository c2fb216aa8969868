/*
 * Holds the process's one registered Application and the Application class record, and stores menu
 * handlers by name in a MenuHandlerTable. Registration lives in a function-local static shared
 * pointer, which GetAppObject returns and which is empty until RuntimeRegisterAppObject runs.
 * Version data is stored whole and also handed to QCoreApplication as its name and version. HiDPI
 * support is one file-level flag shared by every instance.
 */
#include "framework/application.h"

#include <QCoreApplication>

#include "framework/trace.h"

namespace fw {
namespace {

// The static is built on first use, so registering works whatever order other statics are set up
// in.
std::shared_ptr<Application>& Registered() {
    static std::shared_ptr<Application> application;
    return application;
}

bool supportsHiDPI = false;

}  // namespace

const ClassRecord& Application::ClassInfo() {
    static const ClassRecord record({.name = "Application",
                                     .super = &Object::ClassInfo(),
                                     .framework = true,
                                     .classEvents = {"EnableMenuItems"}});
    return record;
}

void Application::SetMenuBar(std::shared_ptr<fw::MenuBar> bar) {
    Trace("Application.SetMenuBar");
    menuBar_ = std::move(bar);
}

void Application::AddMenuHandler(const std::string& name, std::shared_ptr<Delegate> handler) {
    menuHandlers_.Add(name, std::move(handler));
    Trace("Application.AddMenuHandler " + name);
}

std::vector<std::shared_ptr<Delegate>> Application::MenuHandlers(std::string_view name) const {
    return menuHandlers_.For(name);
}

void Application::x_SetVersionData(std::int64_t majorVersion, std::int64_t minorVersion,
                                   std::int64_t bugVersion, std::int64_t nonReleaseVersion,
                                   std::int64_t stageCode, const std::string& longVersion,
                                   const std::string& shortVersion,
                                   const std::string& packageInfo) {
    Trace("Application.SetVersionData");
    version_ = {majorVersion, minorVersion, bugVersion,   nonReleaseVersion,
                stageCode,    longVersion,  shortVersion, packageInfo};
    QCoreApplication::setApplicationName(QString::fromStdString(packageInfo));
    // Only major, minor and bug go to Qt: 2, 5, 1 becomes "2.5.1".
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(bugVersion));
}

void Application::SetSupportsHiDPI(bool value) {
    supportsHiDPI = value;
}

bool Application::SupportsHiDPI() {
    return supportsHiDPI;
}

void Application::MacOSNotificationReceived(const std::string& /*name*/) {}

void RuntimeRegisterAppObject(std::shared_ptr<Application> application) {
    // A null application is traced as "Nil" and empties the registration again.
    Trace("RuntimeRegisterAppObject " + (application ? application->Record().Name() : "Nil"));
    Registered() = std::move(application);
}

std::shared_ptr<Application> GetAppObject() {
    return Registered();
}

}  // namespace fw
