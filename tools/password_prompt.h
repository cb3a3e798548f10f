#pragma once
// Asking for a diary's password. It is read from the terminal with echo off,
// or as one line of standard input when that is not a terminal; it is never
// taken from the command line, and never printed.

#include <string>

namespace qb::tool {

// The typed line (without its line end), in the terminal's UTF-8. Reads at
// most a few kilobytes; a longer line is cut there, which no password matches.
std::string AskPassword(const std::string& prompt);

// Overwrites a string that held a password before it is released.
void Forget(std::string& secret);

}  // namespace qb::tool
