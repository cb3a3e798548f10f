#pragma once
// Rows of parameterised tests name themselves by their `label` or `name`
// field, in failure messages and in the generated test names.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qb::test {

template <typename Row>
concept Labelled = requires(const Row& r) {
  r.label;
};
template <typename Row>
concept Named = requires(const Row& r) {
  r.name;
};

// Found by argument-dependent lookup once a test file says
// `using qb::test::PrintTo;` in the namespace of its rows.
template <typename Row>
requires Labelled<Row> || Named<Row>
void PrintTo(const Row& r, std::ostream* os) {
  if constexpr (Labelled<Row>) {
    *os << '"' << r.label << '"';
  } else {
    *os << r.name;
  }
}

// The name generator of INSTANTIATE_TEST_SUITE_P.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    if constexpr (Labelled<Row>) {
      return std::string(info.param.label);
    } else {
      return std::string(info.param.name);
    }
  }
};

}  // namespace qb::test
