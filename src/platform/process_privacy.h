#pragma once
// What the running program holds (typed passwords, the entries' text, the
// key) stays with its user:
// - every file and folder it makes, itself or through a library (the
//   personal word lists, a saved text, a printed PDF, a transfer file), is
//   readable by the user only: the umask is 077 whatever the desktop set;
// - a crash writes no core file, and other processes of the user cannot
//   read its memory (no ptrace, /proc/PID/mem): the core limit is 0 and the
//   process is not dumpable, as password programs do.

namespace qb {

inline constexpr unsigned kPrivateUmask = 077;

// Called first thing at start, before any file is made or a library loads.
void KeepProcessPrivate();

// The umask part of it alone.
void UsePrivateUmask();

}  // namespace qb
