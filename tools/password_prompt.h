#pragma once
// Asking for a diary's password. It is read from the terminal with echo off,
// or as one line of standard input when that is not a terminal; it is never
// taken from the command line, and never printed.

#include <string>

#include "data/state.h"

namespace qb::tool {

// Asks for the password of a diary that has one and compares it the way the
// program does: the typed text in upper case against the row's code. True
// at once for a diary without a password.
bool PasswordAccepted(const RegistryRow& row);

// The typed line (without its line end), in the terminal's UTF-8. Reads at
// most a few kilobytes; a longer line is cut there, which no password matches.
std::string AskPassword(const std::string& prompt);

// A new passphrase: on a terminal asked twice without echo (true; both
// lines given back), otherwise one line of standard input (false; `again`
// left alone).
bool AskNewPassphrase(const std::string& prompt, const std::string& again_prompt, std::string* first,
                      std::string* again);

// Overwrites a string that held a password before it is released.
void Forget(std::string& secret);

}  // namespace qb::tool
