/*
 * Passes the command line to RunApplication and exits with its result.
 */
#include "app/application.h"

int main(int argc, char** argv) {
  return qb::RunApplication(argc, argv);
}
