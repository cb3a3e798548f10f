#include "sweep_support.h"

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
  }
  return "?";
}

bool Mutates(Op::Kind k) {
  return k != Op::kRead;
}

std::string StandsFor(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t tmp = name.find(".tmp-");
  if (!name.empty() && name[0] == '.' && tmp != std::string::npos) name = name.substr(1, tmp - 1);
  return name;
}

std::optional<std::string> Get(const std::map<std::string, std::string>& files, const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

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
  in.Reload();
  c.before = FilesIn(in.dir.path());
  std::string last_renamed;
  in.env.SetOperationHook([&c, &last_renamed](const Op& op, size_t*) {
    // A directory sync belongs to the file just renamed into it.
    std::string name = op.kind == Op::kSyncDirectory ? last_renamed : StandsFor(op.path);
    if (op.kind == Op::kRename) last_renamed = StandsFor(op.to);
    c.ops.push_back(LoggedOp{op.kind, name, op.data.size()});
    return Status::Ok();
  });
  const Installation::Outcome out = path.run(in);
  in.env.Reset();
  EXPECT_TRUE(out.ok) << path.name << ": the clean run fails";
  EXPECT_TRUE(out.shown.empty()) << path.name << ": the clean run shows " << out.shown.size() << " boxes";
  c.after = FilesIn(in.dir.path());
  // The views need the files as they were before, so the set-up runs again.
  Installation again;
  path.setup(again);
  const InstallationView before_registry = LookAt(again.dir.path());
  const InstallationView after_registry = LookAt(in.dir.path());
  c.rows = RowsOf(before_registry, after_registry);
  c.before_view = LookAt(again.dir.path(), c.rows);
  c.after_view = LookAt(in.dir.path(), c.rows);
  return c;
}

bool IsCompleteRegistry(const std::string& bytes) {
  OpenDiaryState s;
  if (!DecodeRegistry(bytes, &s).ok()) return false;
  // The last line is spaces only; its length is the one free choice of a writer.
  if (bytes.size() < 4 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) return false;
  const size_t end = bytes.size() - 2;
  const size_t previous = bytes.rfind("\r\n", end - 1);
  if (previous == std::string::npos) return false;
  std::string again;
  return EncodeRegistry(s, static_cast<int>(end - previous - 2), &again).ok() && again == bytes;
}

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

}  // namespace qb::test
