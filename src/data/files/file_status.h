#pragma once

#include <string>

#include "engine/base/base.h"

namespace nutmeg::data {

/// How a file operation or a download ended.
enum class FileStatus : int {
  Fail = -1,
  Download = 0,  ///< Still under way; for the callers' own use.
  Success = 1,
  TimeOut = 2,
  NoInternet = 3,  ///< For callers that test the connection themselves.
  NotFound = 4,
  Exception = 5,
};

/// The enumerator's name.
std::string ToString(FileStatus status);

}  // namespace nutmeg::data
