#include "app/PlatformChoice.h"

#include <QByteArray>
#include <cstdlib>

namespace vz {

namespace {

bool isWaylandSession(const SessionEnvironment& environment) {
    return !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string_view platformForSession(const SessionEnvironment& environment) {
    if (!environment.qpaPlatform.empty()) return {};
    if (!isWaylandSession(environment) || environment.xDisplay.empty()) return {};
    return "xcb;wayland";
}

void choosePlatform() {
    const std::string_view platform = platformForSession({
        .qpaPlatform = environment("QT_QPA_PLATFORM"),
        .waylandDisplay = environment("WAYLAND_DISPLAY"),
        .sessionType = environment("XDG_SESSION_TYPE"),
        .xDisplay = environment("DISPLAY"),
    });
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), qsizetype(platform.size())));
}

}  // namespace vz
