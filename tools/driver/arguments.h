#pragma once

#include <string>
#include <string_view>

namespace nutmeg::driver {

/// Reads a command's line from the left. What cannot be read as asked throws `Failure`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  /// Whether as many words are left as `pattern` has. There, a word in brackets may be left out,
  /// and one that ends in "..." stands for one or more.
  bool Fit(std::string_view pattern) const;
  bool IsEmpty() const { return rest.empty(); }

  /// Empty at the end of the line.
  std::string Word();
  std::string Rest();
  float Number();
  /// Seconds, from 0 to a day.
  float Duration();
  bool OnOrOff();

 private:
  std::string rest;
};

}  // namespace nutmeg::driver
