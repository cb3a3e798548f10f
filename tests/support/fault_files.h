#pragma once
// Failing one file's operation by the file's name, so that a fault test says
// which write it breaks ("the registry's rename") instead of counting the
// operations that come before it, a count that changes whenever the
// operation learns to write one more file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/fault_env.h"
#include "platform/status.h"

namespace qb::test {

// The file an operation is for: the last part of its path, a rename's
// target; a whole-file write's temporary copy (".NAME.tmp-...") counts as
// the file NAME it replaces.
inline std::string FileOf(const FaultEnv::Operation& op) {
  const std::string& path = op.kind == FaultEnv::Operation::kRename ? op.to : op.path;
  std::string name =
      path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  const size_t temp = name.rfind(".tmp-");
  if (!name.empty() && name[0] == '.' && temp != std::string::npos) name = name.substr(1, temp - 1);
  return name;
}

// Fails the first operation of `kind` on the file `name` (as FileOf names
// it) with `code`, at or past byte `from` for a read or write; every other
// operation passes. FaultEnv::Reset() clears it.
inline void FailOn(FaultEnv& env, FaultEnv::Operation::Kind kind, const std::string& name,
                   int code = err::kDeviceIO, uint64_t from = 0) {
  auto failed = std::make_shared<bool>(false);
  env.SetOperationHook([=](const FaultEnv::Operation& op, size_t*) {
    if (*failed || op.kind != kind || op.offset < from || FileOf(op) != name) return Status::Ok();
    *failed = true;
    return Status::Error(code, "injected failure on " + name);
  });
}

}  // namespace qb::test
