#pragma once

// The property sheet on the desktop: its caption and icon, a tab per page, the layer's windows
// of the sheet and its pages inside the tab pane, and OK, Cancel and Apply under it, in the
// pages' dialog font, at the fixed size of its contents. The buttons and the tabs go to the
// host's sheet through the dispatch, as the person's other actions do. Apply is enabled once
// something on a page changes (a check, a choice, an edit box's text) and disabled again by a
// store that succeeds.

#include <QWidget>

#include <functional>

#include "host/desktop/desktop_session.h"
#include "host/desktop/sheet_controls.h"
#include "platform/front_end/front_end.h"

class QFrame;
class QPushButton;
class QTabBar;

namespace tessaly::desktop {

class SheetWindow final : public QWidget {
 public:
  SheetWindow(DesktopSession& session, SheetControls& controls);
  ~SheetWindow() override;

  // Called once the sheet is done with: OK that the sheet took and stored, Cancel, the close
  // box. An OK whose store failed keeps the sheet open, the person's changes in its controls.
  void SetFinished(std::function<void(bool stored)> finished) { m_pfnFinished = std::move(finished); }

  QTabBar* Tabs() const { return m_pTabs; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }
  QPushButton* ApplyButton() const { return m_pApply; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitPane();
  void UseDialogFont();
  void FocusPageStop(bool last);
  bool OnPageTab(bool shift, bool ctrl);
  void OnTabChosen(int index);
  void OnOk();
  void OnCancel();
  void OnApply();
  // Tells the person of every settings file that the sheet's store could not write; true
  // when there was one.
  bool ReportStoreFailures();

  DesktopSession& m_session;
  SheetControls& m_controls;
  std::function<void(bool)> m_pfnFinished;
  QTabBar* m_pTabs;
  QFrame* m_pPane;
  QPushButton* m_pOk;
  QPushButton* m_pCancel;
  QPushButton* m_pApply;
  bool m_bFinished = false;

  // Sees the pages' controls change.
  class PageChanges final : public platform::FrontEnd {
   public:
    explicit PageChanges(SheetWindow& window) : m_window(window) {}
    void OnWindowChanged(HWND window, platform::window::Change change) override;

   private:
    SheetWindow& m_window;
  };
  PageChanges m_pageChanges{*this};
  platform::Attachment m_pageChangesAttached;
};

}  // namespace tessaly::desktop
