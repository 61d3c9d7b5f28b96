#pragma once
// Finds the texts a window cuts: a label, button, check box or group title whose text needs
// more room than its widget has, a combo box or list narrower than its longest item, a table
// header narrower than its title, or a text shown elided. Only what is shown counts.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace karvel::testing {

inline QString Describe(const QWidget* widget, const QString& text, QSize needed) {
  return QString("%1 \"%2\": needs %3 x %4, has %5 x %6")
      .arg(widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName(), text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(widget->width())
      .arg(widget->height());
}

inline bool Elided(const QString& text) {
  return text.contains(QChar(0x2026));
}

inline void CheckLabel(const QLabel* label, QStringList& cut) {
  const QString text = label->text();
  if (text.isEmpty() || label->textFormat() == Qt::RichText || text.startsWith('<')) {
    return;
  }
  // Blanks at the end of a caption take room but show nothing.
  QString shown = text;
  while (shown.endsWith(' ')) {
    shown.chop(1);
  }
  const int blanks =
      label->fontMetrics().horizontalAdvance(text) - label->fontMetrics().horizontalAdvance(shown);
  QSize needed = label->sizeHint() - QSize(blanks, 0);
  if (label->wordWrap()) {
    needed = QSize(label->width(), label->heightForWidth(label->width()));
  }
  if (needed.width() > label->width() || needed.height() > label->height() || Elided(text)) {
    cut << Describe(label, text, needed);
  }
}

inline void CheckButton(const QAbstractButton* button, QStringList& cut) {
  const QString text = button->text();
  if (text.isEmpty()) {
    return;
  }
  // A push button may be narrower than the style's preferred width as long as its text, and
  // its icon, fit inside the frame; a check box or radio button needs its indicator too.
  QSize needed = button->sizeHint();
  if (qobject_cast<const QPushButton*>(button) != nullptr) {
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    needed = QSize(button->fontMetrics().horizontalAdvance(QString(text).remove('&')) + icon + 8,
                   button->fontMetrics().height());
  }
  if (needed.width() > button->width() || button->fontMetrics().height() > button->height() || Elided(text)) {
    cut << Describe(button, text, needed);
  }
}

inline void CheckGroupTitle(const QGroupBox* group, QStringList& cut) {
  const QString title = group->title();
  if (title.isEmpty()) {
    return;
  }
  // The title sits inside the frame, indented by the style's margin on both sides.
  const int needed = group->fontMetrics().horizontalAdvance(QString(title).remove('&')) + 12;
  if (needed > group->width()) {
    cut << Describe(group, title, QSize(needed, group->height()));
  }
}

inline void CheckCombo(const QComboBox* combo, QStringList& cut) {
  // The ink of the item's text, and its icon, take the room the style gives them beside the
  // arrow and inside the frame, as the combo box reckons the width it asks for.
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  for (int i = 0; i < combo->count(); ++i) {
    const QString item = combo->itemText(i);
    const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
    const QSize content(combo->fontMetrics().boundingRect(item).width() + icon,
                        combo->fontMetrics().height());
    const int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
    if (needed > combo->width()) {
      cut << Describe(combo, item, QSize(needed, combo->height()));
      return;
    }
  }
}

inline void CheckHeader(const QHeaderView* header, const QAbstractItemModel* model, QStringList& cut) {
  if (header->isHidden()) {
    return;
  }
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section)) {
      continue;
    }
    const QString title = model->headerData(section, header->orientation()).toString();
    const int needed = header->sectionSizeHint(section);
    if (!title.isEmpty() && header->orientation() == Qt::Horizontal &&
        needed > header->sectionSize(section)) {
      cut << Describe(header, title, QSize(needed, header->height()));
    }
  }
}

inline void CheckListItems(const QListWidget* list, QStringList& cut) {
  for (int i = 0; i < list->count(); ++i) {
    const QListWidgetItem* item = list->item(i);
    // A check box before the text when the item has one.
    const int indicator = (item->flags() & Qt::ItemIsUserCheckable) ? 22 : 4;
    const int needed = list->fontMetrics().horizontalAdvance(item->text()) + indicator;
    if (needed > list->viewport()->width()) {
      cut << Describe(list, item->text(), QSize(needed, list->height()));
    }
  }
}

// Every shown text of window and its children that does not fit.
inline QStringList CutTexts(const QWidget* window) {
  QStringList cut;
  QList<const QWidget*> widgets{window};
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    widgets << child;
  }
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window) && widget != window) {
      continue;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      CheckLabel(label, cut);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      CheckButton(button, cut);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      CheckCombo(combo, cut);
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
      CheckListItems(list, cut);
    } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
      CheckHeader(header, header->model(), cut);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      CheckGroupTitle(group, cut);
    }
  }
  return cut;
}

} // namespace karvel::testing
