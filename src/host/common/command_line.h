#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

#include "scene/game_scene.h"

// For the programs' main functions only: the option parser is slow to compile.
namespace nutmeg::host {

inline void AddGameOptions(CLI::App& program, scene::GameOptions& options) {
  const auto choose = [&options](const std::string& mode) {
    options.control = mode == "tap" ? scene::ControlMode::Tap : scene::ControlMode::Drag;
  };
  program.add_option_function<std::string>("--control", choose, "How to play (default: drag)")
      ->check(CLI::IsMember({"drag", "tap"}));
}

/// Parses the arguments and calls `run`. Whatever goes wrong becomes one line on standard error.
/// Returns the exit status.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& run) {
  const auto fail = [&](const std::exception& error, int status) {
    std::fprintf(stderr, "%s: %s\n", program.get_name().c_str(), error.what());
    return status;
  };
  try {
    program.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& help) {
    return program.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, 2);
  } catch (const std::exception& error) {
    return fail(error, 1);
  }
}

}  // namespace nutmeg::host
