#pragma once

namespace qb {

// Parses the command line, builds the context and runs the program.
int RunApplication(int argc, char** argv);

}  // namespace qb
