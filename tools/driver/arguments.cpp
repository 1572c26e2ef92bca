/*
 * Takes a command's arguments from the front of one string, each reader removing what it returns,
 * so the order of the calls is the order on the line.
 */
#include "driver/arguments.h"

#include "driver/driver.h"
#include "engine/base/text.h"

namespace nutmeg::driver {
namespace {

constexpr float longestDuration = 24 * 60 * 60;

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

// Works on copies, so a check uses nothing up. A missing word passes only where the pattern's
// begins with [, and a pattern word ending in ... accepts all that follows: "a [b]" fits "x" but
// not "x y z".
bool Arguments::Fit(std::string_view pattern) const {
  Arguments given = *this;
  for (Arguments wanted(pattern); !wanted.IsEmpty();) {
    const std::string word = wanted.Word();
    if (given.Word().empty() && !word.starts_with('[')) return false;
    if (word.ends_with("...")) return true;
  }
  return given.IsEmpty();
}

std::string Arguments::Word() {
  std::string word = rest.substr(0, rest.find_first_of(" \t"));
  rest = Trim(rest.substr(word.size()));
  return word;
}

std::string Arguments::Rest() { return std::exchange(rest, ""); }

float Arguments::Number() {
  const std::string word = Word();
  const auto number = ParseFloat(word);
  if (!number) throw Failure("\"" + word + "\" is not a number");
  return *number;
}

float Arguments::Duration() {
  const float seconds = Number();
  if (seconds < 0 || seconds > longestDuration) throw Failure("Seconds must be from 0 to a day");
  return seconds;
}

bool Arguments::OnOrOff() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Failure("\"" + word + "\" is neither on nor off");
  return word == "on";
}

}  // namespace nutmeg::driver
