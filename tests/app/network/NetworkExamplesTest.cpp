// The example projects of «Файл → Примеры»: each opens as a new project and calculates
// without a remark; the natural exhaust passes its draught check on every floor.
#include "app/network/NetworkExamples.h"
#include "app/steps/HeadlessNetworkForm.h"
#include "app/steps/StepError.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSupply = "Приточная система офиса";
constexpr const char* kNatural = "Естественная вытяжка пятиэтажного дома";

class NetworkExamplesTest : public ::testing::Test {
protected:
    NetworkExamplesTest() { form_.SetExamplesFolder(FLOWSIZER_EXAMPLES_DIR); }

    std::string Text(NetworkTextId control) { return form_.Controls().Text(control); }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

TEST_F(NetworkExamplesTest, TheExamplesAreListedByName) {
    std::vector<std::string> names;
    for (const auto& example : NetworkExamples(FLOWSIZER_EXAMPLES_DIR)) {
        names.push_back(example.stem().string());
    }
    EXPECT_THAT(names, ::testing::ElementsAre(kNatural, kSupply));
    EXPECT_TRUE(NetworkExamples(folder_.Path() / "nowhere").empty());
}

TEST_F(NetworkExamplesTest, EachOpensAsANewProjectAndCalculatesWithoutARemark) {
    for (const char* name : {kSupply, kNatural}) {
        form_.RunStep(std::string("net:example=") + name);
        EXPECT_EQ(Text(NetCtl::NetworkForm),
                  std::string("Расчёт по участкам — пример «") + name + "»");
        EXPECT_FALSE(form_.Logic().File().has_value()) << name;
        EXPECT_EQ(Text(NetCtl::StatusLabel), "") << name;
        EXPECT_THAT(Text(NetCtl::SummaryLabel), HasSubstr("замечаний нет")) << name;
    }
    // Every floor's path has the reserve it needs.
    EXPECT_THAT(Text(NetCtl::SummaryLabel), HasSubstr("гравитационное давление"));
    EXPECT_THAT(Text(NetCtl::SummaryLabel), Not(HasSubstr("недостаточно")));

    // Saved, it is a project of its own.
    const auto saved = folder_.Path() / "дом.fsnet";
    form_.RunStep("net:saveas=" + saved.string());
    EXPECT_EQ(Text(NetCtl::NetworkForm), "Расчёт по участкам — дом.fsnet");
    EXPECT_EQ(form_.Logic().ProjectStem(), "дом");
}

TEST_F(NetworkExamplesTest, AnUnknownExampleIsABadStep) {
    EXPECT_THROW(form_.RunStep("net:example=Нет такого"), StepError);
}

} // namespace
} // namespace flowsizer
