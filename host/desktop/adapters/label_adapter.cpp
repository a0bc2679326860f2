// Labels: static text, aligned as its style says. A label marks the mnemonic of the control
// after it, its buddy; without a buddy the mark would show as it is written.

#include <QLabel>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/widget_sync.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

// Values compared with the static's type bits for alignment; kNoPrefix is tested on the whole
// style.
constexpr DWORD kCentre = 0x1;
constexpr DWORD kRight = 0x2;
constexpr DWORD kNoPrefix = 0x80;

class Label final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    return IsStaticShowing(className, style, StaticShows::Text);
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* label = new QLabel(parent);
    const DWORD align = style & SS_TYPEMASK;
    // Type 1 centres and 2 right-aligns; any other type, 0 included, aligns left, and the text
    // always sits at the top.
    label->setAlignment((align == kCentre  ? Qt::AlignHCenter
                         : align == kRight ? Qt::AlignRight
                                           : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(true);
    // Plain text keeps markup-like captions from being read as rich text; word wrap lets long ones
    // break within the window's width.
    label->setTextFormat(Qt::PlainText);
    return label;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    if (change == Change::Text) {
      auto* label = static_cast<QLabel*>(widget);
      const QString text = TextOf(shot);
      // With kNoPrefix each & is doubled for a buddy so it shows as itself; without a buddy it
      // already shows as written. Otherwise a buddy keeps "&Name" as its mnemonic, and without one
      // WithoutMnemonics strips the mark. The choice rests on whether a buddy is set when the text
      // changes.
      if (shot.style & kNoPrefix)
        label->setText(label->buddy() ? QString(text).replace(u'&', QStringLiteral("&&")) : text);
      else
        label->setText(label->buddy() ? text : WithoutMnemonics(text));
    }
    WidgetAdapter::Apply(widget, shot, change);
  }
  bool LetsPointerThrough(DWORD style) const override { return !(style & SS_NOTIFY); }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& LabelAdapter() { return OneOf<Label>(); }

}  // namespace tessaly::desktop
