#include <gtest/gtest.h>

#include "sim/scenario.hpp"

namespace sim {
namespace {

TEST(ScenarioParseTest, ReadsEveryStepKind) {
  const char* text = R"(# a run from the start
set coin int 500
set name string Rail Runner
start
frames 30
seconds 1.5
swipe left
tap
tap 100 200
press 10 20
release 30 40
button startbutton
timescale 0.5
expect Playermuving.speedmuving == 15 ~ 0.01
expect UImanager.coin >= 3
snapshot
)";
  std::string error;
  const auto s = parseScenario(text, error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps.size(), 15u);
  EXPECT_EQ(s->steps[0].kind, Step::Kind::Set);
  EXPECT_EQ(s->steps[0].line, 2);
  EXPECT_EQ(s->steps[1].value, "Rail Runner");
  EXPECT_EQ(s->steps[6].x, -1) << "a bare tap is at the screen centre";
  EXPECT_EQ(s->steps[7].y, 200);
  EXPECT_EQ(s->steps[12].tolerance, 0.01);
  EXPECT_EQ(s->steps[12].type, "==");
  EXPECT_EQ(s->steps[13].tolerance, 0);
}

TEST(ScenarioParseTest, BadLinesNameTheirLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames ten", "line 1: frames needs one number of 0 or more"},
      {"\n\nswipe sideways", "line 3: swipe needs left, right, up or down"},
      {"expect a =~ 3", "line 1: expect operator must be one of == != < <= > >=, not =~"},
      {"expect a == 3 ~ x", "line 1: expect tolerance is written ~ NUMBER"},
      {"set coin int many", "line 1: set int needs a 32-bit whole number, not many"},
      {"set coin int 2.5", "line 1: set int needs a 32-bit whole number, not 2.5"},
      {"set coin int 99999999999", "line 1: set int needs a 32-bit whole number, not 99999999999"},
      {"set speed float 1e99", "line 1: set float needs a number, not 1e99"},
      {"fly away", "line 1: unknown step fly"},
      {"frames 2.5", "line 1: frames needs a whole number"},
      {"seconds 1e30", "line 1: seconds is more than a billion"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(parseScenario(text, error)) << text;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace sim
