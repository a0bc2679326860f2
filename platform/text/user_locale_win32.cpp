#include "platform/text/user_locale.h"
#include "win32/kernel32.h"

namespace platform::text {

// The user's locale as Windows keeps it (under Wine, taken from the Linux locale).
bool UserLocaleIsJapanese() { return PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())) == LANG_JAPANESE; }

}  // namespace platform::text
