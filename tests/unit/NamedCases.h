#pragma once
// Tables of cases whose rows carry their own names: a row of a parameterised test is
// reported as Suite/Test/RowName, so a failure names the case that broke.

#include <gtest/gtest.h>

#include <string>

namespace vz::testing {

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a `name` member.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace vz::testing
