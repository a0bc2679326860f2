#pragma once

// Runs a drive script line by line on the window layer. While a modal dialog runs, the driver
// gives the scripted front end its input: the dialog's loop asks for the user's next action
// and the driver runs the script's next command inside that loop. When the script ends
// inside a modal run, the driver says so and the layer cancels the dialog.

#include <istream>
#include <span>
#include <string>
#include <vector>

#include "host/drive/drive_command.h"
#include "platform/win32/types.h"

namespace tessaly::host {

class Driver {
 public:
  Driver(std::istream& script, DriveContext context);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs every command of the script.
  void Run();

  // Runs the next command for a modal dialog that waits; false at the end of the script.
  bool WaitForInput();

 private:
  // Reads lines until one command has run; false at the end of the script.
  bool RunNextCommand();
  void Execute(const std::vector<std::string>& words);

  std::istream& m_script;
  DriveContext m_context;
  int m_nLine = 0;
  std::vector<HWND> m_cancelled;  // dialogs already told of the end of the script
};

}  // namespace tessaly::host
