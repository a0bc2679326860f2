/*
 * Builds the command that shows a help id, starting from the host executable's path. The
 * executable's folder is the working folder, and its parent, the installation folder, holds the
 * help pages, named by their file URL. Ids in the browser range, which are -1 and 180000 to
 * 189999, go to the given browser with a Portiva page; every other id goes to the viewer in the
 * executable's folder with the WebHelp invoker page. Every text is checked against kHelpTextLimit
 * only after it has been built.
 */
#include "help/help_command.h"

#include <cstdint>

#include "platform/path/path.h"

namespace tessaly {

namespace {

constexpr int kAnchoredFirst = 180000;
constexpr int kAnchoredLast = 189999;
// PageOf tests -1 before anything else, so the start page never prints as an unsigned number.
constexpr int kBrowserStart = -1;
constexpr int kViewerStart = 0;

// The id as the command lines print it: unsigned decimal.
std::string UnsignedText(int helpId) { return std::to_string(static_cast<std::uint32_t>(helpId)); }

// For 180005 the page is "/help/Portiva/Default_CSH.htm#180005"; for 42 it is "...?topicId=42"; an
// id of -2 prints as topicId=4294967294.
std::string PageOf(int helpId) {
  if (helpId == kBrowserStart) return "/help/Portiva/Default.htm";
  if (IsBrowserHelp(helpId)) return "/help/Portiva/Default_CSH.htm#" + UnsignedText(helpId);
  if (helpId == kViewerStart) return "/help/WebHelp/Old_CSH_Invoker.htm";
  return "/help/WebHelp/Old_CSH_Invoker.htm?topicId=" + UnsignedText(helpId);
}

}  // namespace

bool IsBrowserHelp(int helpId) {
  return helpId == kBrowserStart || (helpId >= kAnchoredFirst && helpId <= kAnchoredLast);
}

std::string FileUrlOf(std::string_view absoluteFolder) { return platform::path::FileUrlOf(absoluteFolder); }

std::optional<HelpCommand> HelpCommandFor(int helpId, std::string_view executablePath, std::string_view browser) {
  using namespace platform::path;
  const std::string executable = Absolute(executablePath);
  const std::size_t programSlash = LastSeparator(executable);
  if (executablePath.empty() || programSlash == std::string::npos) return std::nullopt;
  const std::string executableFolder = executable.substr(0, programSlash);
  // The help pages lie in the folder above: the root has none to offer.
  const std::size_t folderSlash = LastSeparator(executableFolder);
  // Taking "/opt/app/bin/host" gives "/opt/app/bin" as the working folder and "/opt/app" as the
  // installation folder, while "/bin/host" has its folder slash at 0 and is refused.
  if (folderSlash == std::string::npos || folderSlash == 0) return std::nullopt;
  const std::string installationFolder = executableFolder.substr(0, folderSlash);

  HelpCommand command;
  command.workingFolder = executableFolder;
  const std::string quotedUrl = "\"" + FileUrlOf(installationFolder) + PageOf(helpId) + "\"";
  if (IsBrowserHelp(helpId)) {
    command.program = std::string(browser);
    // The browser's command line is only a leading space and the quoted URL, whereas the viewer's
    // starts with the viewer's file name.
    command.commandLine = " " + quotedUrl;
  } else {
    command.program = Join(executableFolder, ProgramFileName(kHelpViewerName));
    command.commandLine = ProgramFileName(kHelpViewerName) + " " + quotedUrl;
  }
  // Checked after building, so any text that is too long gives nothing at all rather than a cut
  // path.
  for (const std::string* text : {&command.program, &command.commandLine, &command.workingFolder})
    if (text->size() > kHelpTextLimit) return std::nullopt;
  return command;
}

}  // namespace tessaly
