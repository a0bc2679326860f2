#pragma once

// A property page joined with the dialog extension, which it serves with its own window.

#include "framework/dlg_ext.h"
#include "platform/afx/property_page.h"

class CBasePropertyPage : public CDlgExtWindow<CPropertyPage> {
 public:
  CBasePropertyPage(UINT templateId, UINT captionId);

  BOOL OnInitDialog() override;

  static const MessageMap* GetThisMessageMap();
  const MessageMap* GetMessageMap() const override;
};
