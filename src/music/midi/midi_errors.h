#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace nutmeg::music {

/// The bytes are not a well-formed Standard MIDI File.
class InvalidDataException : public std::runtime_error {
 public:
  explicit InvalidDataException(const std::string& message = "Invalid data.",
                                std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner(std::move(inner)) {}

  std::exception_ptr InnerException() const { return inner; }

 private:
  std::exception_ptr inner;
};

/// The file is well formed, but of a kind that the reader does not take.
class NotSupportedException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace nutmeg::music
