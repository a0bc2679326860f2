#pragma once

// One help viewer per user: a viewer started while another runs hands its page to that one,
// which shows it and comes to the front, and exits. The running viewer listens on a local
// socket in the user's runtime folder, which no other user can reach.

#include <QLocalServer>
#include <QObject>
#include <QUrl>

namespace trevalon_help {

class HelpWindow;

class SingleViewer final : public QObject {
 public:
  explicit SingleViewer(HelpWindow& window);

  // True when a running viewer took the page.
  static bool HandOver(const QUrl& url);
  // Shows the page, brings the window to the front and listens for the next viewers' pages.
  void ShowFirst(const QUrl& url);

 private:
  void OnConnection();
  void Show(const QUrl& url);

  HelpWindow& m_window;
  QLocalServer m_server;
};

}  // namespace trevalon_help
