/*
 * Composes a User-Agent text with the current or earlier edition's rules, reading null inputs as
 * empty texts and changing the result only on success.
 */
#include "settings/user_agent_composer.h"

#include "edition/edition.h"
#include "settings/user_agent_rules.h"

namespace tessaly {

int ComposeUserAgent(const char* platform, const char* browserType, const char* version, const char* languageCode,
                     std::string& result) {
  // A null pointer becomes an empty view rather than being read.
  const auto text = [](const char* value) { return value ? std::string_view(value) : std::string_view(); };
  const user_agent::Request request{text(platform), text(browserType), text(version), text(languageCode)};
  // A working text of its own: the inputs may point into the holder.
  std::string composed;
  // The earlier edition uses ComposeEarlier; every other edition uses ComposeCurrent.
  const int outcome = kEdition == Edition::Earlier ? user_agent::ComposeEarlier(request, composed)
                                                   : user_agent::ComposeCurrent(request, composed);
  // On any other outcome, result keeps whatever it held before the call.
  if (outcome == kUserAgentComposed) result.swap(composed);
  return outcome;
}

}  // namespace tessaly
