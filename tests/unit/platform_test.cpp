// The window system chosen before Qt starts: X (then Wayland) in a Wayland session with
// an X server at hand, so that the pin can keep the window on top; otherwise Qt's choice.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/PlatformChoice.h"

using namespace vz;

namespace {

// The environment with every variable named, unset ones empty.
SessionEnvironment session(std::string_view qpaPlatform, std::string_view waylandDisplay, std::string_view sessionType,
                           std::string_view xDisplay) {
    return {
        .qpaPlatform = qpaPlatform, .waylandDisplay = waylandDisplay, .sessionType = sessionType, .xDisplay = xDisplay};
}

struct PlatformCase {
    const char* name;
    SessionEnvironment environment;
    std::string_view expected;  // empty: Qt's own choice stands
};

void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << c.name;
}

class PlatformForSessionTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformForSessionTest, ChoosesXOnlyForAWaylandSessionWithAnXServerAndNoChoiceOfTheUser) {
    EXPECT_EQ(platformForSession(GetParam().environment), GetParam().expected);
}

// Columns: QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY.
const PlatformCase kCases[] = {
    {"WaylandWithXWayland", session("", "wayland-0", "wayland", ":0"), "xcb;wayland"},
    {"WaylandDisplayAloneWithXWayland", session("", "wayland-0", "", ":0"), "xcb;wayland"},
    {"WaylandSessionTypeAloneWithXWayland", session("", "", "wayland", ":1"), "xcb;wayland"},
    {"UserChoseWayland", session("wayland", "wayland-0", "wayland", ":0"), ""},
    {"UserChoseOffscreen", session("offscreen", "wayland-0", "wayland", ":0"), ""},
    {"WaylandWithoutXServer", session("", "wayland-0", "wayland", ""), ""},
    {"X11Session", session("", "", "x11", ":0"), ""},
    {"NoWindowSystem", session("", "", "", ""), ""},
};

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformForSessionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
