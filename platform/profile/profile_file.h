#pragma once

// Profile files on disk: whole-file reads, and writes that never lose what was there.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/profile/profile_encoding.h"

namespace platform::profile {

// A settings file holds kilobytes; a larger file than this is refused rather than read whole.
inline constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;

// How long a write waits for another writer of the file to let go of it.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// A file's text as the grammar reads it: a UTF-16 file's as UTF-8 (profile_encoding.h).
struct FileText {
  bool exists = false;
  std::string text;
  TextEncoding encoding = TextEncoding::Bytes;
};

// Reads the whole file. A missing file or folder is no error: it reads as absent.
// A folder, a FIFO or a device where the file should be (ProfileError::NotRegularFile), a
// file larger than kMaxFileSize (ProfileError::FileTooLarge), UTF-16 text that is cut short
// (ProfileError::BadEncoding), or a file we may not read is one.
std::error_code ReadFile(const std::string& path, FileText& out);

struct WriteOptions {
  mode_t newFileMode = 0666;          // for a file the write creates; the umask applies
  bool createMissingFolders = false;  // made with mode 0700
  std::chrono::milliseconds lockWait = kLockWait;
};

// The change a write makes: the new text for the current one, or nothing to leave it.
using Edit = std::function<std::optional<std::string>(std::string_view current)>;

// Applies `edit` to the file. Under the writers' lock on the file (write_lock.h), waited for
// at most `lockWait`, the current text is read again; the new text is written to a temporary
// file of an unguessable name in the same folder (temp_file.h), flushed, given the original's
// owner and mode bits and renamed over the original, or linked into place as a new file; a
// path through symbolic links is written at their target, where the system would let the
// writer follow them (link_path.h). On any failure the original stays exactly as it was and
// no temporary file is left behind; temporary files of earlier writes that were killed go
// with the next write that succeeds, whether it changes the file or not. A write that changes nothing succeeds without touching
// the file, also where the file could not be written. The replace gives the file a new
// inode: another hard link to it keeps the old text.
std::error_code UpdateFile(const std::string& path, const Edit& edit, const WriteOptions& options = {});

}  // namespace platform::profile
