#include "app/PlatformChoice.h"

#include <QByteArray>
#include <cstdlib>

namespace vz {

namespace {

bool IsWaylandSession(const SessionEnvironment& environment) {
    return !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string_view PlatformForSession(const SessionEnvironment& environment) {
    if (!environment.qpaPlatform.empty()) return {};
    if (!IsWaylandSession(environment) || environment.xDisplay.empty()) return {};
    return "xcb;wayland";
}

void ChoosePlatform() {
    const std::string_view platform = PlatformForSession({
        .qpaPlatform = Environment("QT_QPA_PLATFORM"),
        .waylandDisplay = Environment("WAYLAND_DISPLAY"),
        .sessionType = Environment("XDG_SESSION_TYPE"),
        .xDisplay = Environment("DISPLAY"),
    });
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), qsizetype(platform.size())));
}

}  // namespace vz
