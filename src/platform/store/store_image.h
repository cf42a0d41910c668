#pragma once

#include <filesystem>
#include <string>

namespace vondra::platform {

// The database `file` as a connection would see it, built in memory: the file's bytes with the
// pages of every transaction its write-ahead log (file-wal) committed laid over them. For
// reading a store that cannot be opened in place: SQLite needs the log's index beside a log,
// which a read-only directory or a full disk does not let it make or rebuild. The header says
// the image has no log, so it opens as it is. Empty for an empty or missing file. A log that
// claims more pages than the two files can hold is damaged from that frame on: the image stops
// at the commit before it, and `damage` (when given) says why; otherwise it is left empty.
std::string storeImage(const std::filesystem::path& file, std::string* damage = nullptr);

}  // namespace vondra::platform
