#pragma once
// What the beam ratio page reads of the beam bar page, without knowing that page: the
// bars picked there, the cover chosen there, and a callback for each sum a click writes.

#include <functional>
#include <vector>

#include "designdata/Bars.h"

namespace vz {

class BarPicks {
public:
    virtual ~BarPicks() = default;

    // The picked bars in slot order; none when nothing is picked.
    virtual std::vector<BarTerm> pickedBars() const = 0;
    // Their total area in mm², as the sum box adds them up.
    virtual long long pickedArea() const = 0;
    // The position of the cover chosen in the list of covers.
    virtual int coverPosition() const = 0;
    // Called whenever a click leaves a non-empty sum expression.
    virtual void setSumWrittenHandler(std::function<void()> handler) = 0;
    // The beam ratio page's build forgets the arrow the pointer last lit.
    virtual void forgetHoverArrow() = 0;
};

}  // namespace vz
