#pragma once

// The framework's modal dialog: the platform dialog with the dialog extension and the hint
// panel, whose help key goes to the host application's top-level window as a message.

#include "framework/dlg_ext.h"
#include "framework/hint_panel.h"
#include "platform/afx/dialog.h"

class CBaseDialog : public CHintPanelWindow<CDlgExtWindow<CDialog>> {
 public:
  static constexpr UINT kTemplateId = 151;

  CBaseDialog();

  BOOL OnInitDialog() override;

  virtual BOOL ShowContextHelp(HELPINFO* info);

  static const MessageMap* GetThisMessageMap();
  const MessageMap* GetMessageMap() const override;

  BOOL OnHelpInfo(HELPINFO* info);
  void OnHelp();

 protected:
  // For dialogs of the framework on another template.
  explicit CBaseDialog(UINT templateId);
};
