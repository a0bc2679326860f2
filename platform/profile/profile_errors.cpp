/*
 * Gives ProfileError its own error category with readable messages, and maps each error to an
 * errno value for the calls that report through errno; the limits the messages name come from
 * kMaxFileSize and kLockWait.
 */
#include "platform/profile/profile_errors.h"

#include <cerrno>
#include <string>

#include "platform/profile/profile_file.h"

namespace platform::profile {

namespace {

class Category final : public std::error_category {
 public:
  const char* name() const noexcept override { return "profile"; }

  std::string message(int value) const override {
    switch (static_cast<ProfileError>(value)) {
      case ProfileError::NotRegularFile:
        return "not a regular file";
      case ProfileError::FileTooLarge:
        // The shift by 20 shows the limit in whole MiB, rounded down.
        return "larger than a settings file can be (" + std::to_string(kMaxFileSize >> 20) + " MiB)";
      case ProfileError::TextNotWritable:
        return "a name or value holds a line break, or a key name holds '=' or reads as a section";
      case ProfileError::LockTimedOut:
        return "another program kept the file locked for " + std::to_string(kLockWait.count() / 1000) + " seconds";
      case ProfileError::UntrustedLink:
        return "a symbolic link that another user owns in a shared folder; not followed";
      case ProfileError::BadEncoding:
        return "UTF-16 text that ends in the middle of a character";
    }
    // A value outside the enum gets a generic message with its number.
    return "profile error " + std::to_string(value);
  }
};

}  // namespace

const std::error_category& ProfileCategory() {
  // A single static instance, since error categories compare by address.
  static const Category category;
  return category;
}

std::error_code make_error_code(ProfileError error) { return {static_cast<int>(error), ProfileCategory()}; }

int ErrnoOf(std::error_code error) {
  // Errors of other categories pass their value through, which for generic_category is already the
  // errno number.
  if (error.category() != ProfileCategory()) return error.value();
  switch (static_cast<ProfileError>(error.value())) {
    case ProfileError::NotRegularFile:
    case ProfileError::TextNotWritable:
      return EINVAL;
    case ProfileError::FileTooLarge:
      return EFBIG;
    case ProfileError::LockTimedOut:
      return EAGAIN;
    case ProfileError::UntrustedLink:
      return EACCES;
    case ProfileError::BadEncoding:
      return EILSEQ;
  }
  // A value outside the enum maps to EIO.
  return EIO;
}

}  // namespace platform::profile
