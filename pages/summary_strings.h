#pragma once

// The library's strings for what a summary row means (settings/browser_emu_settings.h): the
// title of the option the row describes and the word for its value. The tab and the tool
// both name the rows so.

#include "resources/resource_ids.h"
#include "settings/browser_emu_settings.h"
#include "win32/windef.h"

namespace tessaly {

// 0 for an option that has no summary row.
constexpr UINT SummaryTitleId(BrowserEmuOption option) {
  switch (option) {
    case BrowserEmuOption::SimulateCache:
      return res::IDS_SUMMARY_BROWSER_CACHE;
    case BrowserEmuOption::CacheHtmlPages:
      return res::IDS_SUMMARY_CACHE_HTML;
    case BrowserEmuOption::SearchForImages:
      return res::IDS_SUMMARY_DOWNLOAD;
    case BrowserEmuOption::ResetContext:
      return res::IDS_SUMMARY_NEW_USER;
    default:
      return 0;
  }
}

constexpr UINT SummaryValueId(bool on) { return on ? res::IDS_YES : res::IDS_NO; }

}  // namespace tessaly
