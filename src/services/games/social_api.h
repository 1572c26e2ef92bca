#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nutmeg::services {

/// The platform's social service: the local user and score reports.
class SocialApi {
 public:
  virtual ~SocialApi() = default;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserName() const = 0;
  /// Answers with a success flag, later.
  virtual void ReportScore(std::int64_t score, const std::string& board,
                           std::function<void(bool)> done) = 0;
};

}  // namespace nutmeg::services
