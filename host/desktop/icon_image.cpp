/*
 * Turns icons into pixmaps. An icon handle is traced back to its resource id by searching the
 * dialog templates of its window and that window's parents for a control whose icon id loads the
 * same handle from the chain. Ids found this way are cached per handle. The resource's ARGB pixels
 * are then copied row by row into an image, and a missing or too-short resource gives a null
 * pixmap.
 */
#include "host/desktop/icon_image.h"

#include <QImage>

#include <map>

#include "platform/gdi/gdi.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/window.h"

namespace tessaly::desktop {

namespace {

// An icon handle names no resource id; the templates of the dialogs around the control do,
// and the chain hands out one handle per id.
const platform::IconResource* ResourceOf(HICON icon, HWND shownIn) {
  // The cache lasts for the life of the process. A handle that is never matched is not cached, so
  // each later call searches again.
  static std::map<HICON, UINT> known;
  if (auto it = known.find(icon); it != known.end()) return platform::FindIcon(it->second);
  for (HWND up = shownIn; up; up = GetParent(up)) {
    const platform::DialogTemplate* dialog = platform::FindDialog(platform::window::DialogTemplateId(up));
    // A window without a dialog template is skipped, and the search goes on to its parent.
    if (!dialog) continue;
    for (const platform::DialogControl& control : dialog->controls) {
      if (!control.iconId || LoadIconFromChain(control.iconId) != icon) continue;
      known.emplace(icon, control.iconId);
      return platform::FindIcon(control.iconId);
    }
  }
  return nullptr;
}

QPixmap PixmapOf(const platform::IconResource* resource) {
  if (!resource || resource->width <= 0 || resource->height <= 0) return QPixmap();
  const auto count = static_cast<std::size_t>(resource->width) * static_cast<std::size_t>(resource->height);
  // A 16 by 16 icon needs 256 pixels; with fewer, the result is a null pixmap.
  if (resource->pixels.size() < count) return QPixmap();
  QImage image(resource->width, resource->height, QImage::Format_ARGB32);
  for (int row = 0; row < resource->height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < resource->width; ++column)
      line[column] = resource->pixels[static_cast<std::size_t>(row * resource->width + column)];
  }
  return QPixmap::fromImage(image);
}

}  // namespace

QPixmap IconPixmap(HICON icon, HWND shownIn) {
  if (!icon) return QPixmap();
  return PixmapOf(ResourceOf(icon, shownIn));
}

// An id of 0 names no icon.
QPixmap IconPixmapOf(UINT id) { return id ? PixmapOf(platform::FindIcon(id)) : QPixmap(); }

}  // namespace tessaly::desktop
