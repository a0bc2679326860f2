/*
 * Builds the check-list widget from a caption label, a single-selection list, a typing line with
 * Add and Remove buttons, and a hidden refusal label, and turns the person's actions into calls on
 * the owner's Edits callbacks. ShowItems blocks the list's signals while it writes, so only the
 * person's own check-box clicks reach OnItemChanged. AddTyped asks the add callback for a verdict.
 * A non-empty answer appears in the refusal label and the typed text stays in the line. An unset
 * callback turns its action into nothing.
 */
#include "host/desktop/check_list_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tessaly::desktop {

namespace {

// Each item holds the layer's own state value here, beside Qt's check state, so that OnItemChanged
// can compare against it.
constexpr int kStateRole = Qt::UserRole + 1;

// The value 16 shows as Checked and 0 as Unchecked; any other value, such as 1, shows as
// PartiallyChecked.
Qt::CheckState Shown(int state) {
  if (state == CheckListWidget::kChecked) return Qt::Checked;
  if (state == CheckListWidget::kUnchecked) return Qt::Unchecked;
  return Qt::PartiallyChecked;
}

}  // namespace

CheckListWidget::CheckListWidget(QWidget* parent)
    : QWidget(parent),
      m_pCaption(new QLabel(this)),
      m_pList(new QListWidget(this)),
      m_pTyping(new QLineEdit(this)),
      m_pAdd(new QPushButton(QStringLiteral("Add"), this)),
      m_pRemove(new QPushButton(QStringLiteral("Remove"), this)),
      m_pRefusal(new QLabel(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  m_pCaption->setContentsMargins(2, 0, 2, 0);
  m_pCaption->setAutoFillBackground(true);
  m_pCaption->setBackgroundRole(QPalette::Button);
  column->addWidget(m_pCaption);
  column->addWidget(m_pList, 1);
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  m_pTyping->setPlaceholderText(QStringLiteral("New content type"));
  row->addWidget(m_pTyping, 1);
  row->addWidget(m_pAdd);
  row->addWidget(m_pRemove);
  column->addLayout(row);
  m_pRefusal->setObjectName(QStringLiteral("refusal"));
  m_pRefusal->setWordWrap(true);
  m_pRefusal->setAutoFillBackground(true);
  m_pRefusal->setBackgroundRole(QPalette::ToolTipBase);
  m_pRefusal->setForegroundRole(QPalette::ToolTipText);
  column->addWidget(m_pRefusal);
  // Both labels start hidden. ShowCaption reveals the caption only when its text is non-empty, and
  // AddTyped shows the refusal.
  m_pRefusal->hide();
  m_pCaption->hide();

  m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pList->installEventFilter(this);
  m_pTyping->installEventFilter(this);
  connect(m_pList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { OnItemChanged(item); });
  connect(m_pTyping, &QLineEdit::returnPressed, this, [this] { AddTyped(); });
  // Any edit of the typed text hides a refusal that is now out of date.
  connect(m_pTyping, &QLineEdit::textEdited, m_pRefusal, &QWidget::hide);
  connect(m_pAdd, &QPushButton::clicked, this, [this] { AddTyped(); });
  connect(m_pRemove, &QPushButton::clicked, this, [this] { RemoveCurrent(); });
}

// Items are changed in place: a check box the user just clicked is never deleted under the
// list's own signal.
void CheckListWidget::ShowItems(const std::vector<std::pair<std::string, int>>& items) {
  // Without the blocker, each setCheckState below would emit itemChanged and send the layer's own
  // state back to it through setState.
  const QSignalBlocker blocker(m_pList);
  const auto count = static_cast<int>(items.size());
  while (m_pList->count() > count) delete m_pList->takeItem(m_pList->count() - 1);
  while (m_pList->count() < count) {
    auto* item = new QListWidgetItem(m_pList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  // Rows are reused by index, so row i always shows the layer's item i.
  for (int index = 0; index < count; ++index) {
    const auto& [text, state] = items[static_cast<std::size_t>(index)];
    QListWidgetItem* item = m_pList->item(index);
    item->setText(QString::fromUtf8(text.c_str()));
    item->setCheckState(Shown(state));
    // OnItemChanged compares against this stored value, so a click that leaves an item in the
    // state the layer already holds sends nothing.
    item->setData(kStateRole, state);
  }
  // Remove is disabled when the list is empty.
  m_pRemove->setEnabled(count > 0);
}

void CheckListWidget::ShowCaption(const QString& caption) {
  m_pCaption->setText(caption);
  m_pCaption->setVisible(!caption.isEmpty());
}

QWidget* CheckListWidget::ListArea() const { return m_pList; }

bool CheckListWidget::IsTypingLine(const QObject* receiver) const { return receiver == m_pTyping; }

bool CheckListWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Delete in the list does what the Remove button does.
  if (watched == m_pList && key == Qt::Key_Delete) {
    RemoveCurrent();
    return true;
  }
  // Escape is taken only to clear a non-empty line. On an empty line it is not consumed and goes
  // on as usual.
  if (watched == m_pTyping && key == Qt::Key_Escape && !m_pTyping->text().isEmpty()) {
    m_pTyping->clear();
    return true;
  }
  return false;
}

void CheckListWidget::OnItemChanged(QListWidgetItem* item) {
  const int index = m_pList->row(item);
  // A click gives only checked (16) or unchecked (0). The layer then hears it only when that
  // differs from the stored state.
  const int state = item->checkState() == Qt::Checked ? kChecked : kUnchecked;
  if (m_edits.setState && state != item->data(kStateRole).toInt()) m_edits.setState(index, state);
}

void CheckListWidget::AddTyped() {
  if (!m_edits.add) return;
  // New items are always offered as checked, and an empty answer means the add was accepted.
  if (const QString refusal = m_edits.add(m_pTyping->text(), kChecked); !refusal.isEmpty()) {
    m_pRefusal->setText(refusal);
    m_pRefusal->show();
    return;
  }
  m_pRefusal->hide();
  m_pTyping->clear();
  m_pList->setCurrentRow(m_pList->count() - 1);
}

void CheckListWidget::RemoveCurrent() {
  // With no current row this is -1, so nothing is removed.
  const int index = m_pList->currentRow();
  if (index >= 0 && m_edits.remove) m_edits.remove(index);
}

}  // namespace tessaly::desktop
