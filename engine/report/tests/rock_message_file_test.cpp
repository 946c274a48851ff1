#include "report/rock_message_file.h"

#include "run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qarvo;

// Whatever cases were left out of rewriting it, the file holds the last
// case's messages after every case, and the report gets every case's.
TEST(RockMessageFile, HoldsTheLastCasesMessagesAfterEveryCase) {
    test::RunFolder folder;
    test::writeFile(report::kRockMessageFile, "an earlier run's message\n");
    output::RunFiles run;
    run.report.open(folder.file(".kv8o"));
    report::RockMessageFile messages;
    const std::vector<std::vector<std::string>> cases{{}, {}, {"", "     socket message"},
                                                      {}, {}, {"     again"}};
    const std::vector<std::string> expected{"", "", "\n     socket message\n",
                                            "", "", "     again\n"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        messages.copy(run, cases[i]);
        ASSERT_TRUE(std::filesystem::exists(report::kRockMessageFile));
        EXPECT_EQ(test::readFile(report::kRockMessageFile), expected[i])
            << "after case " << i + 1;
    }
    run.report.close();
    EXPECT_EQ(test::readFile(folder.file(".kv8o")), "\n     socket message\n     again\n");
}
