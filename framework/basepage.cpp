/*
 * A property page whose message map adds nothing to CPropertyPage's and whose initialisation runs
 * the platform dialog's first, then the extension's.
 */
#include "framework/basepage.h"

CBasePropertyPage::CBasePropertyPage(UINT templateId, UINT captionId) : CDlgExtWindow(templateId, captionId) {}

const MessageMap* CBasePropertyPage::GetThisMessageMap() {
  static constexpr MessageMap kMap{&CPropertyPage::GetThisMessageMap, {}};
  return &kMap;
}

const MessageMap* CBasePropertyPage::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CBasePropertyPage::OnInitDialog() {
  CDialog::OnInitDialog();
  return InitExtension();
}
