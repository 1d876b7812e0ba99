#pragma once
// The two selection slots of the bar pages. Slot 1 holds the newer pick, slot 0 the
// older one; a third pick pushes the older out. Taking a pick back always leaves
// slot 0 empty, with the remaining pick, if any, in slot 1.

#include <array>

namespace vz {

// A picked cell, named by two whole numbers (for example count and row); {0, 0} is empty.
struct SlotKey {
    int first = 0;
    int second = 0;
    bool operator==(const SlotKey&) const = default;
    bool isEmpty() const { return first == 0 && second == 0; }
};

class TwoSlotSelection {
public:
    const SlotKey& slot(int index) const { return slots_[index == 0 ? 0 : 1]; }

    // A new pick; returns the pick that dropped out of slot 0 (empty if none).
    SlotKey pick(const SlotKey& key) {
        const SlotKey dropped = slots_[0];
        slots_[0] = slots_[1];
        slots_[1] = key;
        return dropped;
    }

    // Takes a pick back: slot 0 if it holds the key, else slot 1 if it does.
    void takeBack(const SlotKey& key) {
        if (slots_[0] == key) {
            slots_[0] = SlotKey{};
        } else if (slots_[1] == key) {
            slots_[1] = slots_[0];
            slots_[0] = SlotKey{};
        }
    }

private:
    std::array<SlotKey, 2> slots_{};
};

}  // namespace vz
