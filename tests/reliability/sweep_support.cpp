/*
 * Runs an operation once without faults to learn what it does, then judges what a faulted run left
 * behind against that record. RunClean comes first: its maps of file bytes, its folders, its
 * operation log and its diary views are the reference that the Expect functions compare with.
 * ExpectFailureHandled looks at the installation just as the fault left it, and
 * ExpectRunAgainSucceeds then runs the operation on that same installation, so the two cannot
 * change places. Files are keyed by their path below the installation directory. Verdicts are
 * added to the running test as failures and not returned.
 */
#include "sweep_support.h"

#include <algorithm>

#include "data/registry.h"

namespace qb::test {

const char* KindName(Op::Kind k) {
  switch (k) {
    case Op::kOpen:
      return "open";
    case Op::kRead:
      return "read";
    case Op::kWrite:
      return "write";
    case Op::kSync:
      return "sync";
    case Op::kRename:
      return "rename";
    case Op::kSyncDirectory:
      return "directory sync";
    case Op::kRemove:
      return "remove";
    case Op::kCreateDirectory:
      return "folder creation";
    case Op::kRemoveDirectory:
      return "folder removal";
  }
  return "?";
}

// Opening counts as mutating too, whatever the file is opened for; a kind added later counts until
// it is excluded here.
bool Mutates(Op::Kind k) {
  return k != Op::kRead;
}

std::string NameIn(const std::string& root, const std::string& path) {
  // The slash belongs to the prefix, so a neighbour such as "/x/inst2/a" is not taken to lie
  // inside "/x/inst".
  const std::string prefix = root + "/";
  if (path.compare(0, prefix.size(), prefix) == 0) return path.substr(prefix.size());
  if (path == root) return {};
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StandsFor(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  const size_t tmp = file.find(".tmp-");
  // For "A/.TempFile.mrg.tmp-1" the folder part is "A/" and ".tmp-" is found at 13 in the rest, so
  // 12 characters from position 1 give "TempFile.mrg", and the result is "A/TempFile.mrg". Without
  // the leading dot a name is left as it is.
  if (!file.empty() && file[0] == '.' && tmp != std::string::npos) file = file.substr(1, tmp - 1);
  return dir + file;
}

// A missing file is nullopt and an empty one is an empty string. Comparing two results therefore
// also compares presence: missing equals missing, but never a file of no bytes.
std::optional<std::string> Get(const std::map<std::string, std::string>& files, const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

// A diary named in both registries appears twice. That does no harm, as LookAt views each file
// name once and prefers the row of the registry it is reading.
std::vector<RegistryRow> RowsOf(const InstallationView& a, const InstallationView& b) {
  std::vector<RegistryRow> rows;
  for (const InstallationView* v : {&a, &b})
    for (int r = 1; r <= v->state.DiaryCount; ++r) rows.push_back(v->state.Row(r));
  return rows;
}

CleanRun RunClean(const WritePath& path) {
  CleanRun c;
  Installation in;
  path.setup(in);
  // Drops what the set-up left in memory, so the operation starts from what the disk holds, as the
  // second run in ExpectRunAgainSucceeds does.
  in.Reload();
  c.before = FilesIn(in.path());
  c.before_folders = FoldersIn(in.path());
  std::string last_renamed;
  const std::string root = in.path();
  // Installed after the set-up and the reload, so the log holds the operation's own steps only.
  // The hook refers to locals of this function and returns Ok, which lets each step go ahead.
  in.env.SetOperationHook([&c, &last_renamed, &root](const Op& op, size_t*) {
    // A directory sync belongs to the file just renamed into it.
    std::string name = op.kind == Op::kSyncDirectory ? last_renamed : StandsFor(NameIn(root, op.path));
    // Remembered for the directory sync that follows: after ".TESTDIAR.QBJ.tmp-1" is renamed to
    // "TESTDIAR.QBJ", the sync is logged under "TESTDIAR.QBJ", though its own path is a folder.
    if (op.kind == Op::kRename) last_renamed = StandsFor(NameIn(root, op.to));
    c.ops.push_back(LoggedOp{op.kind, name, op.data.size()});
    return Status::Ok();
  });
  const Installation::Outcome out = path.run(in);
  in.env.Reset();
  EXPECT_TRUE(out.ok) << path.name << ": the clean run fails";
  EXPECT_TRUE(out.shown.empty()) << path.name << ": the clean run shows " << out.shown.size() << " boxes";
  c.after = FilesIn(in.path());
  c.after_folders = FoldersIn(in.path());
  // A whole copy is the installation as it was, byte for byte.
  if (!path.whole_copy.empty()) {
    const auto copy = FilesUnder(c.after, path.whole_copy);
    EXPECT_FALSE(copy.empty()) << path.name << ": the clean run made no copy";
    for (const auto& [name, bytes] : copy)
      EXPECT_TRUE(Get(c.before, name) == bytes) << path.name << ": " << name << " is not the installation's";
  }
  // The views need the files as they were before, so the set-up runs again.
  Installation again;
  path.setup(again);
  const InstallationView before_registry = LookAt(again.path());
  const InstallationView after_registry = LookAt(in.path());
  // The first two looks serve only to collect the rows. Looking again with the rows of both sides
  // puts each diary in both views: a newly created one is in the earlier view as missing, and one
  // removed from the registry is still read in the later view.
  c.rows = RowsOf(before_registry, after_registry);
  c.before_view = LookAt(again.path(), c.rows);
  c.after_view = LookAt(in.path(), c.rows);
  return c;
}

bool IsCompleteRegistry(const std::string& bytes) {
  OpenDiaryState s;
  if (!DecodeRegistry(bytes, &s).ok()) return false;
  // The last line is spaces only; its length is the one free choice of a writer.
  if (bytes.size() < 4 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) return false;
  const size_t end = bytes.size() - 2;
  // Starting at end - 1 skips the final line break. With 100 bytes and five spaces in the last
  // line, end is 98 and previous is 91, so the length passed on is 98 - 91 - 2 = 5.
  const size_t previous = bytes.rfind("\r\n", end - 1);
  if (previous == std::string::npos) return false;
  const Result<std::string> again = EncodeRegistry(s, static_cast<int>(end - previous - 2));
  return again.ok() && *again == bytes;
}

// Each view is compared whole, so a mixture of old and new entries fails. Only names in `now` are
// judged; it has to be read with clean.rows, or a diary that dropped out of the registry would go
// unnoticed.
void ExpectEveryDiaryBeforeOrAfter(const CleanRun& clean, const InstallationView& now,
                                   const std::string& what) {
  for (const auto& [name, view] : now.diaries) {
    auto before = clean.before_view.diaries.find(name);
    auto after = clean.after_view.diaries.find(name);
    const bool as_before = before != clean.before_view.diaries.end() && before->second == view;
    const bool as_after = after != clean.after_view.diaries.end() && after->second == view;
    EXPECT_TRUE(as_before || as_after)
        << what << ": " << name << " reads as " << Describe(view)
        << "\n  before: " << (before != clean.before_view.diaries.end() ? Describe(before->second) : "-")
        << "\n  after:  " << (after != clean.after_view.diaries.end() ? Describe(after->second) : "-");
  }
}

// A name/password change note lives only while header and registry may
// disagree; whether it is there is judged by the diary opening, not by bytes.
bool IsChangeNote(const std::string& name) {
  // The length test keeps size() - 4 from wrapping round, and a bare ".chg" does not count.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".chg") == 0;
}

bool IsDiaryFile(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".QBJ") == 0;
}

void ExpectFailureHandled(const WritePath& path, const CleanRun& clean, Installation& in,
                          const Installation::Outcome& out, const Fault& fault) {
  // Reported, with the operation's own message or number.
  const Reports expected = path.reports(fault);
  EXPECT_TRUE(!out.ok || !out.shown.empty()) << "the failure was not reported";
  EXPECT_EQ(out.shown.size(), expected.messages.size());
  // A wrong number of messages has failed above already; the smaller size keeps the loop inside
  // both lists.
  for (size_t i = 0; i < std::min(out.shown.size(), expected.messages.size()); ++i)
    EXPECT_EQ(out.shown[i], expected.messages[i]) << Describe(out.shown[i]);
  // Zero means the row expects no number, because its failure is told by messages alone.
  if (expected.status != 0) {
    EXPECT_EQ(out.status.code(), expected.status) << out.status.detail();
  }

  // Targets as before or complete and new; nothing else touched.
  const auto now = FilesIn(in.path());
  for (const std::string& t : path.targets) {
    if (IsChangeNote(t)) continue;
    const auto was = Get(clean.before, t), is = Get(now, t), new_one = Get(clean.after, t);
    // Where there was no registry before, a new one is judged by being whole, not by matching the
    // clean run's bytes.
    const bool fresh_registry = t == kRegistryName && !was && is && IsCompleteRegistry(*is);
    // Bytes past a diary's old end that its count does not reach are
    // never read; the diary views below judge what is read.
    const bool tail_only =
        IsDiaryFile(t) && was && is && is->size() > was->size() && is->compare(0, was->size(), *was) == 0;
    EXPECT_TRUE(is == was || is == new_one || fresh_registry || tail_only)
        << t << " is neither as before nor the complete new file (" << (is ? is->size() : 0) << " bytes)";
  }
  for (const auto& [name, bytes] : clean.before) {
    if (std::find(path.targets.begin(), path.targets.end(), name) != path.targets.end()) continue;
    // A file that has gone fails as well, since nullopt never equals its bytes.
    EXPECT_EQ(Get(now, name), bytes) << name << " was changed, but is no target of this operation";
  }
  // The registry and its key.
  if (auto reg = Get(now, std::string(kRegistryName)); reg && Get(clean.before, std::string(kRegistryName))) {
    OpenDiaryState s;
    EXPECT_TRUE(DecodeRegistry(*reg, &s).ok()) << "the registry does not read";
    EXPECT_EQ(s.ScrambleKey, kTestKey) << "the installation's key changed";
  }
  // No temporary file, unless it is the only complete copy of a target.
  for (const auto& [name, bytes] : now) {
    if (clean.before.count(name) || clean.after.count(name) || IsChangeNote(name)) continue;
    const std::string target = StandsFor(name);
    // A temporary file holding the complete new diary is accepted while the diary itself is
    // missing or old. Once the diary has those bytes, the temporary file is a leftover. A stray
    // file under an ordinary name stands for itself, is not in the clean run, and fails.
    const bool only_copy = Get(clean.after, target) == bytes && Get(now, target) != bytes;
    EXPECT_TRUE(only_copy) << "left behind: " << name;
  }
  const std::set<std::string> folders = FoldersIn(in.path());
  for (const std::string& f : folders)
    EXPECT_TRUE(clean.before_folders.count(f) || clean.after_folders.count(f)) << "folder left behind: " << f;
  if (!path.whole_copy.empty()) ExpectWholeCopyOrNothing(path, clean, now, folders, "after the failure");
  if (path.targets_in_order) ExpectTargetsInOrder(path, clean, now, "after the failure");
  // Everything stored is still readable.
  const InstallationView view = LookAt(in.path(), clean.rows);
  if (clean.before_view.registry) {
    EXPECT_TRUE(view.registry_reads);
  }
  ExpectEveryDiaryBeforeOrAfter(clean, view, "after the failure");
}

// The caller must have lifted the fault already; nothing here does so.
void ExpectRunAgainSucceeds(const WritePath& path, const CleanRun& clean, Installation& in) {
  // Without the fault, the same operation succeeds from what a fresh
  // start reads, and leaves what the clean run left.
  in.Reload();
  const Installation::Outcome again = path.run(in);
  EXPECT_TRUE(again.ok) << "running it again without the fault fails";
  EXPECT_TRUE(again.shown.empty()) << (again.shown.empty() ? "" : Describe(again.shown.front()));
  const auto finally = FilesIn(in.path());
  for (const std::string& t : path.targets) {
    const auto is = Get(finally, t);
    if (t == kRegistryName && !Get(clean.before, t)) {
      EXPECT_TRUE(is && IsCompleteRegistry(*is)) << "no complete registry";
    } else {
      // Change notes are not skipped here as they are after the failure: one still present fails
      // unless the clean run left the same.
      EXPECT_EQ(is, Get(clean.after, t)) << t << " differs from the clean run's";
    }
  }
  const InstallationView view_again = LookAt(in.path(), clean.rows);
  for (const auto& [name, v] : clean.after_view.diaries) {
    auto it = view_again.diaries.find(name);
    // Stops the function here, because the next line would dereference the end iterator.
    ASSERT_NE(it, view_again.diaries.end()) << name;
    EXPECT_TRUE(it->second == v) << name << " reads as " << Describe(it->second)
                                 << "\n  after the clean run: " << Describe(v);
  }
}

void ExpectTargetsInOrder(const WritePath& path, const CleanRun& clean,
                          const std::map<std::string, std::string>& files, const std::string& what) {
  std::string still_old;
  for (const std::string& t : path.targets) {
    const auto is = Get(files, t), was = Get(clean.before, t), will = Get(clean.after, t);
    // With targets A then B, A new and B old passes; A old and B new fails at B. Targets that the
    // clean run leaves unchanged say nothing about order and are passed over.
    if (is == was && was != will) {
      if (still_old.empty()) still_old = t;
    } else if (is == will && was != will && !still_old.empty()) {
      ADD_FAILURE() << what << ": " << t << " is changed while " << still_old << " is not yet";
    }
  }
}

std::map<std::string, std::string> FilesUnder(const std::map<std::string, std::string>& files,
                                              const std::string& folder) {
  std::map<std::string, std::string> under;
  const std::string prefix = folder + "/";
  for (const auto& [name, bytes] : files)
    if (name.compare(0, prefix.size(), prefix) == 0) under[name.substr(prefix.size())] = bytes;
  return under;
}

void ExpectWholeCopyOrNothing(const WritePath& path, const CleanRun& clean,
                              const std::map<std::string, std::string>& files,
                              const std::set<std::string>& folders, const std::string& what) {
  const auto copy = FilesUnder(files, path.whole_copy);
  const auto whole = FilesUnder(clean.after, path.whole_copy);
  // Nothing below the folder but its files.
  for (const std::string& f : folders)
    EXPECT_NE(f.compare(0, path.whole_copy.size() + 1, path.whole_copy + "/"), 0)
        << what << ": a folder inside " << path.whole_copy << ": " << f;
  // No files means the copy never came into place, which is allowed; from here on a single file
  // commits the folder to being complete.
  if (copy.empty()) return;
  EXPECT_EQ(copy.size(), whole.size())
      << what << ": " << path.whole_copy << " holds " << copy.size() << " of " << whole.size() << " files";
  for (const auto& [name, bytes] : whole) {
    const auto is = Get(copy, name);
    EXPECT_TRUE(is == bytes) << what << ": " << path.whole_copy << "/" << name
                             << (is ? " differs from the whole copy" : " is missing from a copy in place");
  }
  // The loop above finds missing or altered files; this one finds extra ones and names them, which
  // the count alone cannot do.
  for (const auto& [name, bytes] : copy)
    EXPECT_TRUE(whole.count(name)) << what << ": " << path.whole_copy << "/" << name
                                   << " is no file of the copy";
}

}  // namespace qb::test
