// The tests' own output: a case of a parameterised test shows in the test list, in ctest's names and
// in every failure. A case type that GoogleTest cannot print shows as a dump of its bytes, heap
// addresses included, different from build to build; its test file owes it a PrintTo.
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TestCases, EveryCasePrintsReadably) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.value_param()) continue;
            const std::string shown = test.value_param();
            if (shown.find("-byte object") != std::string::npos)
                ADD_FAILURE() << suite.name() << '.' << test.name() << " prints its case as "
                              << shown.substr(0, 60) << "...";
        }
    }
}

}  // namespace
