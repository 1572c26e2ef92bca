#include <gmock/gmock.h>

#include <random>

#include "music/analysis/onset_judge.h"

namespace nutmeg::music {
namespace {

/// Points in a square of 0 to 10, true where exactly one of their first two numbers is over 5. The
/// third number is noise, and the fourth never changes.
std::pair<std::vector<float>, std::vector<bool>> Examples(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> coordinate(0, 10);
  std::vector<float> traits;
  std::vector<bool> labels;
  for (int i = 0; i < count; ++i) {
    const float x = coordinate(random), y = coordinate(random);
    traits.insert(traits.end(), {x, y, coordinate(random), 3});
    labels.push_back((x > 5) != (y > 5));
  }
  return {traits, labels};
}

TEST(OnsetJudge, LearnsWhatNoStraightBoundaryTellsAndIsTheSameForTheSameSeed) {
  auto [traits, labels] = Examples(4000, 1);
  JudgeTeacher teacher(4, traits, labels);
  const JudgeTeacher::Lesson lesson{.hiddenCount = 8, .networkCount = 3, .rounds = 40};
  const OnsetJudge& judge = teacher.Teach(lesson);
  EXPECT_EQ(judge.networks.size(), 3 * judge.NetworkSize());

  const auto [fresh, truths] = Examples(1000, 2);
  int right = 0;
  for (int i = 0; i < 1000; ++i) {
    const float likelihood = judge.Likelihood(std::span(fresh).subspan(i * 4, 4));
    ASSERT_THAT(likelihood, testing::AllOf(testing::Ge(0), testing::Le(1)));
    right += (likelihood > judge.threshold) == truths[i];
  }
  EXPECT_GT(right, 950);

  const std::vector<float> first = teacher.Networks();
  teacher.Teach(lesson);
  EXPECT_EQ(teacher.Networks(), first);
  EXPECT_THAT(teacher.Scales().back(), 0);
}

}  // namespace
}  // namespace nutmeg::music
