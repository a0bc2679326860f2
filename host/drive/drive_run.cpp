/*
 * Loads the library, runs the script on its sheet and turns what happened into an exit code. The
 * front end is attached first and holds the driver only while the script runs.
 */
#include "host/drive/drive_run.h"

#include "host/drive/drive_front_end.h"
#include "host/drive/drive_output.h"
#include "host/drive/driver.h"
#include "host/sheet/tab_host.h"

namespace tessaly::host {

int RunDrive(std::istream& script, std::ostream& out, std::ostream& err, const std::string& libraryPath) {
  DriveOutput output(out);
  // The front end outlives the host: it hears the pages' last words.
  DriveFrontEnd frontEnd(output);
  const platform::Attachment attached = platform::Attach(frontEnd);
  TabHost::Opened opened = TabHost::Open(libraryPath);
  if (!opened.host) {
    err << "tessaly-host: " << opened.error << '\n';
    return 1;
  }
  {
    Driver driver(script, {*opened.host, output});
    frontEnd.SetDriver(&driver);
    driver.Run();
    frontEnd.SetDriver(nullptr);
  }
  // The pages go before the output is checked, so anything they print while closing is counted in
  // the failure and error flags read next.
  opened.host.reset();
  if (const std::error_code failure = output.WriteFailure()) {
    err << "tessaly-host: cannot write the output: " << failure.message() << '\n';
    return 1;
  }
  return output.HadError() ? 1 : 0;
}

}  // namespace tessaly::host
