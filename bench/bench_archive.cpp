// The encrypted archive of an installation and its restore, as File, Back Up
// to Archive and Restore from Archive make them; the key derivation is timed
// apart, since it costs the same whatever the installation's size.
//
//   bench_archive archive INSTALL_DIR FILE   prints kdf_ms=<t> ms=<t>
//   bench_archive restore FILE INTO_DIR      prints kdf_ms=<t> ms=<t>
//   bench_archive kdf                        prints kdf_ms=<t> (the derivation alone,
//                                            for the memory figure's baseline)

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/archive.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "support/bench_support.h"

namespace {

constexpr char kPassphrase[] = "a bench passphrase of some length";

int Fail(const char* what, const qb::Status& st) {
  std::fprintf(stderr, "bench_archive: %s: error %d %s\n", what, st.code(), st.detail().c_str());
  return 1;
}

int Archive(const std::string& dir, const std::string& file) {
  qb::OpenDiaryState s;
  s.AppPath = dir + "/";
  qb::ProgramClock clock;
  qb::Services svc;
  svc.clock = &clock;
  if (qb::ReadRegistry(s, svc) != qb::RegistryLoad::kRead) return Fail("registry", qb::Status::Error(53));
  std::vector<qb::ArchiveMember> members;
  const qb::Result<std::vector<qb::ArchiveMember>> listed =
      qb::InstallationMembers(*qb::Env::Default(), s, 0);
  qb::Status st = listed.status();
  if (listed.ok()) members = *listed;
  if (!st.ok()) return Fail("members", st);
  qb::bench::Stopwatch kdf;
  qb::ArchiveOpening opening;
  st = qb::PassphraseOpening(kPassphrase, qb::DefaultArchiveKdfCost(), &opening);
  const double kdf_ms = kdf.ms();
  if (!st.ok()) return Fail("key", st);
  qb::bench::Stopwatch watch;
  st = qb::WriteArchive(*qb::Env::Default(), file, opening, members, 0);
  const double ms = watch.ms();
  if (!st.ok()) return Fail("archive", st);
  std::printf("kdf_ms=%.3f ms=%.3f\n", kdf_ms, ms);
  return 0;
}

int Restore(const std::string& file, const std::string& into) {
  qb::ArchiveReader reader(*qb::Env::Default());
  qb::Status st = reader.Open(file);
  if (!st.ok()) return Fail("open", st);
  qb::bench::Stopwatch kdf;
  st = reader.Unlock(kPassphrase);
  const double kdf_ms = kdf.ms();
  if (!st.ok()) return Fail("key", st);
  qb::bench::Stopwatch watch;
  st = qb::RestoreArchive(*qb::Env::Default(), reader, into);
  const double ms = watch.ms();
  if (!st.ok()) return Fail("restore", st);
  std::printf("kdf_ms=%.3f ms=%.3f\n", kdf_ms, ms);
  return 0;
}

int KeyAlone() {
  qb::bench::Stopwatch kdf;
  qb::ArchiveOpening opening;
  const qb::Status st = qb::PassphraseOpening(kPassphrase, qb::DefaultArchiveKdfCost(), &opening);
  if (!st.ok()) return Fail("key", st);
  std::printf("kdf_ms=%.3f\n", kdf.ms());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "archive") == 0) return Archive(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "restore") == 0) return Restore(argv[2], argv[3]);
  if (argc == 2 && std::strcmp(argv[1], "kdf") == 0) return KeyAlone();
  std::fprintf(stderr, "usage: bench_archive archive INSTALL_DIR FILE | restore FILE INTO_DIR | kdf\n");
  return 2;
}
