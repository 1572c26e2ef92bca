/*
 * Checks the engine's value types by calling them directly, without an app or a host. Ordinary
 * inputs stand beside those at an edge, where rounding carries, a value clamps or a parser has to
 * refuse.
 */
#include <gtest/gtest.h>

#include "engine/base/curve.h"
#include "engine/base/date_time.h"
#include "engine/base/text.h"

namespace nutmeg {
namespace {

TEST(ValuesTest, NumberPatterns) {
  // A half rounds away from zero, so 0.25 gives 0.3 and -2.5 gives -3. Rounding may add a digit
  // (99.96 to 100.0), and a result of zero loses its minus sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0, "#0.0", "0.0"},   {99.96, "#0.0", "100.0"},    {0.25, "0.0", "0.3"},  {7, "00", "07"},
      {123, "00", "123"},   {-2.5, "0", "-3"},           {-0.01, "0.0", "0.0"}, {0, "#", ""},
      {1.5, "0.##", "1.5"}, {3.14159, "#00.00", "03.14"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(ValuesTest, ParsingTakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
  for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(ValuesTest, CaseChangesAnyScriptAndSurvivesBadBytes) {
  EXPECT_EQ(ToUpper("gól гол\xFF"), "GÓL ГОЛ\uFFFD");
}

TEST(ValuesTest, DatesAreWrittenAndReadBack) {
  // 35 seconds after 23:59:30 is 00:00:05 on the next day, the 29th because 2024 is a leap year.
  const DateTime time = DateTime::From({2024, 2, 28, 23, 59, 30}).AddSeconds(35);
  EXPECT_EQ(time.Format("hh:mm:ss tt"), "12:00:05 AM");
  EXPECT_EQ(time.ToString(), "2024-02-29 00:00:05");
  EXPECT_EQ(DateTime::Parse(time.ToString()), time);
  EXPECT_EQ(DateTime::FromUnixSeconds(1709164805), time);
  // A sum far below the first year stops there instead of overflowing.
  EXPECT_EQ(DateTime().AddSeconds(-1e30).ToString(), "0001-01-01 00:00:00");
  for (const char* bad : {"", "2023-02-29", "2024-01-01 24:00:00", "0000-01-01", "yesterday"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(ValuesTest, CurvesAndGradientsHoldTheirEnds) {
  const Curve arc{{{0, 0, 4}, {0.5f, 1, 0}, {1, 0, -4}}};
  // Each key is time, value and slope. Halfway through the first half second, the value gives 0.5
  // and the starting slope adds 0.125 * 4 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(arc.Evaluate(0.25f), 0.75f);
  EXPECT_EQ(arc.Evaluate(7), 0);
  const Gradient fade = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
  EXPECT_EQ(fade.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(fade.Evaluate(-1), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace nutmeg
