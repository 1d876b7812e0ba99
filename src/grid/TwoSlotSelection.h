#pragma once
// The two selection slots of the bar pages. Slot 1 holds the newer pick, slot 0 the
// older one; a third pick pushes the older out. Taking a pick back always leaves
// slot 0 empty, with the remaining pick, if any, in slot 1.

#include <array>

namespace vz {

// Pick is what a page names a picked cell by, a small struct with named fields that
// compare equal field by field; its value-initialised value, Pick{}, is an empty slot.
template <class Pick>
class TwoSlotSelection {
public:
    const Pick& slot(int index) const { return slots_[index == 0 ? 0 : 1]; }
    static bool isEmpty(const Pick& pick) { return pick == Pick{}; }

    // A new pick; returns the pick that dropped out of slot 0 (empty if none).
    Pick pick(const Pick& key) {
        const Pick dropped = slots_[0];
        slots_[0] = slots_[1];
        slots_[1] = key;
        return dropped;
    }

    // Takes a pick back: slot 0 if it holds the key, else slot 1 if it does.
    void takeBack(const Pick& key) {
        if (slots_[0] == key) {
            slots_[0] = Pick{};
        } else if (slots_[1] == key) {
            slots_[1] = slots_[0];
            slots_[0] = Pick{};
        }
    }

private:
    std::array<Pick, 2> slots_{};
};

}  // namespace vz
