#include "pages/SectionSizes.h"

#include <cstddef>

namespace vz {

std::vector<double> sectionSizes(double start, double limit) {
    std::vector<double> sizes;
    for (double size = start; size < limit; size += size < 800 ? 50 : 100) sizes.push_back(size);
    return sizes;
}

bool sectionSizeOnPage(const std::vector<double>& sizes, int page, int perPage, int slot, double& size) {
    const long long position = static_cast<long long>(page - 1) * perPage + slot - 1;
    if (position < 0 || position >= static_cast<long long>(sizes.size())) return false;
    size = sizes[static_cast<std::size_t>(position)];
    return true;
}

}  // namespace vz
