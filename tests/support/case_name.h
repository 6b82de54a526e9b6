#pragma once
// Names each case of a parameterised table after its `name`, so that ctest
// lists "Refused.IsReported.../PostingStoppedPartWay", not a number.

#include <gtest/gtest.h>

#include <string>

namespace lx::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& case_info) const {
    return case_info.param.name;
  }
};

}  // namespace lx::testing
