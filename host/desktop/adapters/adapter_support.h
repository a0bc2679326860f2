#pragma once

// What several adapters share: the window's text as Qt's, a text for the layer, a button's
// clicks handed to the layer, and whether a window is a button of some types.

#include <QAbstractButton>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/win32/types.h"
#include "platform/window/snapshot.h"

namespace tessaly::desktop {

class LayerDispatch;

inline QString TextOf(const platform::window::WindowSnapshot& shot) { return QString::fromUtf8(shot.text.c_str()); }
inline std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Each click of the widget is the person's click on the window.
void WireClicks(HWND window, QAbstractButton* button, LayerDispatch& dispatch, QObject* context);

// A window of the button class whose button type (BS_...) is one of `types`.
bool IsButtonOfType(std::string_view className, DWORD style, std::initializer_list<DWORD> types);

// What a window of the static class shows, by its type (SS_...).
enum class StaticShows { Text, Icon, Line };
bool IsStaticShowing(std::string_view className, DWORD style, StaticShows shows);

}  // namespace tessaly::desktop
