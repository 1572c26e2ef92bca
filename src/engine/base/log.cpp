/*
 * Routes log lines to the current sink, or to standard error when there is none, and counts the
 * exceptions it logs.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <string>

namespace nutmeg::engine {
namespace {

std::atomic<LogSink*> currentSink;
std::atomic<int> exceptionCount;

std::string DescribeCurrentException() {
  try {
    // Rethrows to recover the exception's type; with none being handled, this would end the
    // program.
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown";
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // One load serves both the test and the call, so a change in between cannot turn the pointer
  // null.
  if (LogSink* sink = currentSink) {
    sink->WriteLog(level, text);
  } else {
    WriteToStandardError(level, text);
  }
}

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
  // Indexed by LogLevel, so the order must match the enum.
  constexpr const char* prefixes[] = {"", "warning: ", "error: "};
  const std::string line = fmt::format("{}{}\n", prefixes[static_cast<int>(level)], text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::CurrentException(std::string_view where) {
  ++exceptionCount;
  const std::string what = DescribeCurrentException();
  Error(fmt::format("Exception{}{}: {}", where.empty() ? "" : " in ", where, what));
}

int Log::ExceptionCount() { return exceptionCount; }

void Log::Begin(LogSink* sink) {
  currentSink = sink;
  exceptionCount = 0;
}

}  // namespace nutmeg::engine
