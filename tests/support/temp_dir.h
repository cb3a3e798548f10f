#pragma once
// A fresh temporary directory per test, removed with everything in it.

#include <string>
#include <string_view>

namespace qb::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" (the form AppPath takes).
  std::string slash() const { return path_ + "/"; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  // A subdirectory, created.
  std::string subdir(std::string_view name) const;

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);

}  // namespace qb::test
