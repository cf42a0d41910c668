#pragma once

#include <functional>
#include <string>

namespace vondra::platform {
class Settings;
}

namespace vondra::test {

// Plays `child` (a StepProcess program given a fresh store's folder) `rounds` times: each time it
// finishes three steps, is killed with SIGKILL after a random 0-150 ms more, and the store is
// opened again as the next start would open it, with nothing logged. `check` then reads that
// store, given the last step the child said it finished. The seed is traced on failure.
void forEachKilledRun(const std::string& child, int rounds,
                      const std::function<void(platform::Settings& store, int lastDone)>& check);

}  // namespace vondra::test
