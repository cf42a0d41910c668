#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vondra::platform {

class Settings;

// The player actions running now and the commits each has made, for the store's check that one
// action saves in one commit (see Settings::beginAction). The engine opens and closes one around
// every call into the game, every hook of every frame, so this lives where the engine can do it
// inline, and reuses the records of ended actions rather than make and free one each time.
class ActionLedger {
 public:
  explicit ActionLedger(Settings& store) : store_(&store) {}
  ActionLedger(const ActionLedger&) = delete;
  ActionLedger& operator=(const ActionLedger&) = delete;
  // The store whose actions these are, which reports one that split.
  Settings& store() const { return *store_; }

  // A call inside a running action belongs to it, unless `ownAction`: then it stands apart.
  void begin(bool ownAction = false) {
    if (!ownAction && open_ > 0) {
      ++running_[open_ - 1].depth;
      return;
    }
    if (open_ == running_.size()) running_.emplace_back();
    Running& opened = running_[open_++];
    opened.depth = 1;
    opened.commits.clear();
  }
  // Ends a call. True when it ended an action that made more than one commit: the caller
  // reports it (`commits()` still holds them) and then calls `dropSplit`.
  bool end() {
    if (open_ == 0) return false;
    Running& running = running_[open_ - 1];
    if (--running.depth > 0) return false;
    if (running.commits.size() > 1) return true;
    --open_;
    return false;
  }
  void dropSplit() {
    if (open_ > 0) --open_;
  }
  // A commit of the running action (none outside any action).
  void committed(const std::string& keys) {
    if (open_ > 0) running_[open_ - 1].commits.push_back(keys);
  }
  // The keys of each commit of the running action.
  const std::vector<std::string>& commits() const {
    static const std::vector<std::string> none;
    return open_ > 0 ? running_[open_ - 1].commits : none;
  }

 private:
  struct Running {
    int depth = 1;                     // calls that make it up, still running
    std::vector<std::string> commits;  // the keys of each of its commits
  };
  Settings* store_;
  std::vector<Running> running_;
  std::size_t open_ = 0;
};

}  // namespace vondra::platform
