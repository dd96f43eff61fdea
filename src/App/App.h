#pragma once

#include <string>
#include <vector>

/// Runs the app with this command line, and ends the process with its exit code.
[[noreturn]] void RunApp(const std::vector<std::string>& arguments);
