#include "app/crash_notice.h"

#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "app/crash_report_name.h"

namespace vondra::app {

namespace fs = std::filesystem;

namespace {

// Names only: a told list of another game's making, or a damaged one, just tells again.
std::set<std::string> readTold(const fs::path& file) {
  std::set<std::string> told;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (crashReportStamp(line)) told.insert(line);
  return told;
}

// Written whole under another name first, so a crash now leaves the old list or the new one.
bool writeTold(const fs::path& file, const std::vector<std::string>& names) {
  const fs::path next = fs::path(file) += ".new";
  {
    std::ofstream out(next, std::ios::trunc);
    for (const std::string& name : names) out << name << '\n';
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(next, file, ec);
  if (!ec) return true;
  fs::remove(next, ec);
  return false;
}

}  // namespace

std::string crashNotice(const fs::path& report) {
  return "Vondra closed unexpectedly last time; a report was saved in " + report.string();
}

std::optional<fs::path> takeUntoldCrashReport(const fs::path& dataDir, platform::DebugLog& log) {
  std::error_code ec;
  fs::directory_iterator entries(dataDir, ec);
  if (ec) return std::nullopt;  // no data directory yet, or none to read: nothing to tell
  std::vector<std::string> reports;
  for (const fs::directory_iterator end; entries != end; entries.increment(ec)) {
    if (ec) break;
    std::string name = entries->path().filename().string();
    if (crashReportStamp(name) && entries->is_regular_file(ec)) reports.push_back(std::move(name));
  }
  if (reports.empty()) return std::nullopt;

  const fs::path toldFile = dataDir / kToldCrashReportsFile;
  const std::set<std::string> told = readTold(toldFile);
  const std::string* newest = nullptr;
  for (const std::string& name : reports)
    if (!told.contains(name) &&
        (newest == nullptr || *crashReportStamp(*newest) < *crashReportStamp(name)))
      newest = &name;
  if (newest == nullptr) return std::nullopt;
  // Reports deleted since drop out of the list with this.
  if (!writeTold(toldFile, reports))
    log.write("crash report: cannot write " + toldFile.string() +
              "; the next start tells of the last crash again");
  fs::path absolute = fs::absolute(dataDir, ec);
  if (ec) absolute = dataDir;
  return absolute.lexically_normal() / *newest;
}

}  // namespace vondra::app
