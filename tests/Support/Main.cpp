#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

/// The tests that the command line selects. GoogleTest works that out even for a run of no iterations.
std::vector<std::string> SelectedTests() {
    const int repeat = GTEST_FLAG_GET(repeat);
    GTEST_FLAG_SET(repeat, 0);
    std::ignore = RUN_ALL_TESTS();
    GTEST_FLAG_SET(repeat, repeat);

    std::vector<std::string> names;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const auto& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            if (suite.GetTestInfo(j)->should_run())
                names.push_back(std::string(suite.name()) + '.' + suite.GetTestInfo(j)->name());
        }
    }
    return names;
}

}  // namespace

// Much of the shell's state lasts for the process, so each test gets a process of its own.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    int failed = 0;
    const auto names = SelectedTests();
    for (const auto& name : names) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            GTEST_FLAG_SET(filter, name);
            return RUN_ALL_TESTS();
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
            std::printf("%s failed with status %d\n", name.c_str(), status);
            ++failed;
        }
    }
    return failed > 0 || names.empty();
}
