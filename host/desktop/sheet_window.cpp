#include "host/desktop/sheet_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "host/desktop/font_choice.h"
#include "host/desktop/icon_image.h"
#include "platform/win32/messages.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/input.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

constexpr int kMargin = 7;

QPushButton* AddButton(QHBoxLayout* row, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

SheetWindow::SheetWindow(DesktopSession& session, SheetControls& controls)
    : QWidget(nullptr, Qt::Window),
      m_session(session),
      m_controls(controls),
      m_pTabs(new QTabBar(this)),
      m_pPane(new QFrame(this)),
      m_pOk(nullptr),
      m_pCancel(nullptr),
      m_pApply(nullptr) {
  setWindowTitle(QString::fromStdString(controls.Caption()));
  if (const QPixmap icon = IconPixmapOf(controls.IconId()); !icon.isNull()) setWindowIcon(QIcon(icon));
  auto* column = new QVBoxLayout(this);
  // A dialog is as large as its contents, never resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(0);
  m_pTabs->setDrawBase(false);
  m_pTabs->setExpanding(false);
  for (const std::string& caption : controls.PageCaptions()) m_pTabs->addTab(QString::fromStdString(caption));
  m_pTabs->setCurrentIndex(controls.ActivePage());
  column->addWidget(m_pTabs);
  m_pPane->setFrameShape(QFrame::StyledPanel);
  column->addWidget(m_pPane, 1);
  column->addSpacing(kMargin);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  m_pOk = AddButton(row, QStringLiteral("OK"), this);
  m_pOk->setDefault(true);
  m_pCancel = AddButton(row, QStringLiteral("Cancel"), this);
  m_pApply = AddButton(row, QStringLiteral("&Apply"), this);
  column->addLayout(row);

  m_pApply->setEnabled(false);
  session.Mirror().Embed(controls.FrameWindow(), m_pPane);
  FitPane();
  UseDialogFont();
  m_pageChangesAttached = platform::Attach(m_pageChanges);
  connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) { OnTabChosen(index); });
  connect(m_pOk, &QPushButton::clicked, this, [this] { OnOk(); });
  connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
  // Escape and Return on a page are the sheet's Cancel and OK; they run once the key is done.
  session.Input().SetOwnKeys([this](HWND in, int key, platform::window::input::Modifiers held) {
    if (GetAncestorRoot(in) != m_controls.FrameWindow()) return false;
    if (key == VK_TAB) return OnPageTab(held.shift, held.ctrl);
    QTimer::singleShot(0, this, [this, key] { key == VK_ESCAPE ? OnCancel() : OnOk(); });
    return true;
  });
  // Tab goes through the page's controls, then OK, Cancel, Apply and the tabs.
  setTabOrder(m_pOk, m_pCancel);
  setTabOrder(m_pCancel, m_pApply);
  setTabOrder(m_pApply, m_pTabs);
  FocusPageStop(false);
}

// The page's first (or last) tab stop gets the focus, in the layer and so in Qt.
void SheetWindow::FocusPageStop(bool last) {
  const HWND page = m_controls.ActivePageWindow();
  if (!page) return;
  m_session.Deliver(nullptr, [page, last] {
    if (const HWND stop = GetNextDlgTabItem(page, nullptr, last ? TRUE : FALSE)) SetFocus(stop);
  });
  if (QWidget* widget = m_session.WidgetOf(GetFocus())) widget->setFocus(Qt::TabFocusReason);
}

// Ctrl+Tab changes pages; Tab from the page's last stop goes on to OK, Shift+Tab from its first
// to the tabs. Within the page the dialog manager moves the focus.
bool SheetWindow::OnPageTab(bool shift, bool ctrl) {
  if (ctrl) {
    const int count = m_pTabs->count();
    if (count > 1) {
      m_pTabs->setCurrentIndex((m_controls.ActivePage() + (shift ? count - 1 : 1)) % count);
      FocusPageStop(false);
    }
    return true;
  }
  const HWND page = m_controls.ActivePageWindow();
  const HWND focus = GetFocus();
  if (!page || !focus) return false;
  const std::vector<HWND> order = platform::window::DialogControls(page);
  const auto place = [&order](HWND window) { return std::find(order.begin(), order.end(), window) - order.begin(); };
  const HWND next = GetNextDlgTabItem(page, focus, shift ? TRUE : FALSE);
  const bool wraps = shift ? place(next) >= place(focus) : place(next) <= place(focus);
  if (!wraps) return false;
  (shift ? static_cast<QWidget*>(m_pTabs) : m_pOk)->setFocus(shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

// From the tabs Tab goes back into the page, from OK Shift+Tab.
bool SheetWindow::focusNextPrevChild(bool next) {
  if ((next && m_pTabs->hasFocus()) || (!next && m_pOk->hasFocus())) {
    FocusPageStop(!next);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

SheetWindow::~SheetWindow() { m_session.Input().SetOwnKeys({}); }

// The pages' dialog font, so that the sheet reads as one dialog.
void SheetWindow::UseDialogFont() {
  const HWND page = m_controls.ActivePageWindow();
  if (!page) return;
  const platform::window::WindowSnapshot shot = platform::window::Snapshot(page, page);
  if (!shot.font) return;
  const QFont font = FontFor(*shot.font);
  for (QWidget* widget : std::initializer_list<QWidget*>{m_pTabs, m_pOk, m_pCancel, m_pApply}) widget->setFont(font);
}

// What the person changes on a page; the hint's texts and a window's place are no change.
void SheetWindow::PageChanges::OnWindowChanged(HWND window, platform::window::Change change) {
  using platform::window::Change;
  const bool edited = change == Change::Check || change == Change::Selection || change == Change::Items ||
                      (change == Change::Text && platform::window::ClassNameOf(window) == platform::window::kEditClass);
  if (edited && IsChild(m_window.m_controls.FrameWindow(), window)) m_window.m_pApply->setEnabled(true);
}

// The pane holds the layer's frame, as large as the pages in it (the frame itself may be larger).
void SheetWindow::FitPane() {
  QWidget* frame = m_session.WidgetOf(m_controls.FrameWindow());
  if (!frame) return;
  QSize pages;
  for (QWidget* page : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    pages = pages.expandedTo(QSize(page->geometry().right() + 1, page->geometry().bottom() + 1));
  if (pages.isEmpty()) pages = frame->size();
  frame->resize(pages);
  const int border = m_pPane->frameWidth();
  frame->move(border, border);
  m_pPane->setFixedSize(pages + QSize(2 * border, 2 * border));
}

void SheetWindow::OnTabChosen(int index) {
  bool taken = false;
  m_session.Deliver(nullptr, [&] { taken = m_controls.SelectPage(index); });
  if (taken) {
    FitPane();
    return;
  }
  // The page being left refused: its tab stays the current one.
  const QSignalBlocker blocker(m_pTabs);
  m_pTabs->setCurrentIndex(m_controls.ActivePage());
}

void SheetWindow::OnOk() {
  bool closes = false;
  (void)m_session.TakeStoreFailures();  // a dialog's failed OK was told by the dialog
  m_session.Deliver(m_controls.ActivePageWindow(), [&] { closes = m_controls.Ok(); });
  if (ReportStoreFailures() || !closes || m_bFinished) return;
  m_bFinished = true;
  if (m_pfnFinished) m_pfnFinished(true);
}

void SheetWindow::OnCancel() {
  if (m_bFinished) return;
  m_bFinished = true;
  m_session.Deliver(nullptr, [&] { m_controls.Cancel(); });
  if (m_pfnFinished) m_pfnFinished(false);
}

void SheetWindow::OnApply() {
  (void)m_session.TakeStoreFailures();
  bool stored = false;
  m_session.Deliver(m_controls.ActivePageWindow(), [&] { stored = m_controls.Apply(); });
  if (!ReportStoreFailures() && stored) m_pApply->setEnabled(false);
}

bool SheetWindow::ReportStoreFailures() {
  const std::vector<StoreFailure> failures = m_session.TakeStoreFailures();
  if (failures.empty()) return false;
  QString text = QStringLiteral("The settings could not be stored:");
  for (const StoreFailure& failure : failures)
    text += QStringLiteral("\n%1: %2")
                .arg(QString::fromStdString(failure.file), QString::fromStdString(failure.error.message()));
  QMessageBox::warning(this, windowTitle(), text);
  return true;
}

void SheetWindow::closeEvent(QCloseEvent* event) {
  if (!m_bFinished) {
    event->ignore();
    OnCancel();
    return;
  }
  QWidget::closeEvent(event);
}

// The keys that reach the sheet's own part (its tabs, its buttons) belong to the active page.
void SheetWindow::keyPressEvent(QKeyEvent* event) {
  const HWND page = m_controls.ActivePageWindow();
  if (event->key() == Qt::Key_F1 && page) {
    const platform::window::input::Modifiers held{event->modifiers().testFlag(Qt::ShiftModifier),
                                                  event->modifiers().testFlag(Qt::ControlModifier),
                                                  event->modifiers().testFlag(Qt::AltModifier)};
    m_session.Deliver(page, [page, held] { platform::window::input::Key(page, VK_F1, held); });
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    OnCancel();
    return;
  }
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      event->modifiers().testFlag(Qt::ControlModifier)) {
    OnPageTab(event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier), true);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tessaly::desktop
