/*
 * Keeps one help viewer per user through a local socket. A new process calls the static HandOver
 * first, which writes the page's encoded URL and a newline to a running viewer. When that fails,
 * ShowFirst listens and shows the page itself. Each later line arriving through OnConnection
 * reaches Show, which brings the window forward and traces the page.
 */
#include "help/viewer/single_viewer.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>

#include "help/viewer/help_window.h"

namespace trevalon_help {

namespace {

// Bounds each blocking wait in HandOver, connecting and writing alike.
constexpr int kWaitMs = 2000;

QString SocketPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath("TrevalonHelp.socket");
}

// Tests follow which pages the viewer showed through the file TREVALON_HELP_TRACE names.
void Trace(const QUrl& url) {
  const QString path = qEnvironmentVariable("TREVALON_HELP_TRACE");
  if (path.isEmpty()) return;
  QFile file(path);
  if (file.open(QIODevice::Append | QIODevice::Text)) QTextStream(&file) << "shown " << url.toString() << "\n";
}

}  // namespace

SingleViewer::SingleViewer(HelpWindow& window) : m_window(window) {
  connect(&m_server, &QLocalServer::newConnection, this, [this] { OnConnection(); });
}

bool SingleViewer::HandOver(const QUrl& url) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(url.toEncoded() + '\n');
  // Success needs the bytes written within the wait; the comma expression then disconnects and
  // still yields true.
  return socket.waitForBytesWritten(kWaitMs) && (socket.disconnectFromServer(), true);
}

void SingleViewer::ShowFirst(const QUrl& url) {
  // Set before listen so the socket is made with access for this user only.
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a viewer that ended without closing it answers no one: it goes.
  QLocalServer::removeServer(SocketPath());
  m_server.listen(SocketPath());
  Show(url);
}

void SingleViewer::OnConnection() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    // Each socket deletes itself once the sending viewer disconnects.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        // StrictMode turns a malformed line into an invalid URL, which is dropped; a line without
        // its newline stays in the socket until the rest arrives.
        const QUrl url = QUrl::fromEncoded(socket->readLine().trimmed(), QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile()) Show(url);
      }
    });
  }
}

void SingleViewer::Show(const QUrl& url) {
  m_window.Show(url);
  m_window.show();
  m_window.raise();
  m_window.activateWindow();
  Trace(url);
}

}  // namespace trevalon_help
