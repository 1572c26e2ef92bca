/*
 * Turns a file status into its enumerator's name, and a number that matches no enumerator into its
 * decimal text.
 */
#include "data/files/file_status.h"

namespace nutmeg::data {

std::string ToString(FileStatus status) {
  switch (status) {
    case FileStatus::Fail:
      return "Fail";
    case FileStatus::Download:
      return "Download";
    case FileStatus::Success:
      return "Success";
    case FileStatus::TimeOut:
      return "TimeOut";
    case FileStatus::NoInternet:
      return "NoInternet";
    case FileStatus::NotFound:
      return "NotFound";
    case FileStatus::Exception:
      return "Exception";
  }
  // A status cast from 9 matches no case and gives "9".
  return std::to_string(static_cast<int>(status));
}

}  // namespace nutmeg::data
