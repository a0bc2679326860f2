/*
 * Picks owned-dialog or plain-window flags by whether an owner is given, and routes the close box
 * to a set close request.
 */
#include "host/desktop/top_level_widget.h"

#include <QCloseEvent>

namespace tessaly::desktop {

TopLevelWidget::TopLevelWidget(QWidget* owner)
    : QWidget(owner, owner ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           : Qt::Window) {}

void TopLevelWidget::closeEvent(QCloseEvent* event) {
  if (!m_pfnCloseRequest) {
    QWidget::closeEvent(event);
    return;
  }
  // Ignored so the widget stays open; the request decides its fate.
  event->ignore();
  m_pfnCloseRequest();
}

}  // namespace tessaly::desktop
