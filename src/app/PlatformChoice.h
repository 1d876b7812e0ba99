#pragma once
// The window system the program runs on. A native Wayland window cannot keep itself
// above other windows, so in a Wayland session with an X server at hand (XWayland) the
// program runs on X, where the pin works. A platform the user names is always kept.

#include <string_view>

namespace vz {

// The environment variables the choice is made from; an empty value counts as unset.
struct SessionEnvironment {
    std::string_view qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
    std::string_view sessionType;     // XDG_SESSION_TYPE
    std::string_view xDisplay;        // DISPLAY
};

// The QT_QPA_PLATFORM value to run with, or an empty view to leave Qt its own choice.
// X comes first and Wayland second, so that an X server named in DISPLAY that does not
// answer still leaves a window on Wayland.
std::string_view platformForSession(const SessionEnvironment& environment);

// Reads the environment and sets QT_QPA_PLATFORM accordingly; call it before the
// QApplication is made.
void choosePlatform();

}  // namespace vz
