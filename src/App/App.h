#pragma once

#include <string>
#include <vector>

namespace BootApp {

/// Runs the app with this command line, and ends the process with its exit code.
[[noreturn]] void Main(const std::vector<std::string>& arguments);

}  // namespace BootApp
