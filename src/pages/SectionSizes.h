#pragma once
// Section sizes in mm, as the beam ratio and stirrup ratio tables page through them:
// from a start, step 50 below 800 and step 100 from 800 on, up to (not including) a
// limit. Each direction of a table shows one page of k sizes at a time.

#include <vector>

namespace vz {

std::vector<double> sectionSizes(double start, double limit);

// The size shown in header slot `slot` (1 .. k) of page `page` (1 ..), or false when
// the position lies past the end of the sequence (the header then keeps its text).
bool sectionSizeOnPage(const std::vector<double>& sizes, int page, int perPage, int slot, double& size);

}  // namespace vz
