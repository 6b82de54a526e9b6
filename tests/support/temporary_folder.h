#pragma once
// A folder of one test's own under the temporary directory: a name no other
// test or test process shares, removed with all it holds at the end.

#include <filesystem>
#include <string_view>

#include "platform/scripted_host.h"

namespace lx::testing {

class TemporaryFolder {
 public:
  // "<temporary directory>/<prefix>-XXXXXX", made at once.
  explicit TemporaryFolder(std::string_view prefix = "lx-test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A scripted host whose program directory is a temporary folder of its own.
class ScratchHost : private TemporaryFolder, public ScriptedHost {
 public:
  ScratchHost() : TemporaryFolder("lx-host"), ScriptedHost(TemporaryFolder::path()) {}
};

}  // namespace lx::testing
