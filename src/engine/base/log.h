#pragma once

#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines end up. Called from any thread.
class LogSink {
 public:
  virtual void WriteLog(LogLevel level, std::string_view text) = 0;

 protected:
  ~LogSink() = default;
};

/// The engine log. Safe from any thread; without a running `App` it writes to standard error.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  static void WriteToStandardError(LogLevel level, std::string_view text);

  /// Logs and counts the exception being handled. Only inside a catch block.
  static void CurrentException(std::string_view where = {});
  /// The exceptions counted since the `App` began.
  static int ExceptionCount();

 private:
  friend class App;
  static void Begin(LogSink* sink);
};

/// Runs `step`; an exception ends only the step, and is logged and counted.
template <class Step>
void Guarded(Step&& step, std::string_view where = {}) {
  try {
    step();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace nutmeg::engine
