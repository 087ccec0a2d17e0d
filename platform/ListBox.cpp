/*
 * Wraps QListWidget so that selection changes made by the user raise OnClick and left
 * double-clicks raise OnDblClick. Both are routed through Dispatch, so errors go to the error
 * report. The mouse-move and key handlers compare the selected row before and after the base
 * handler, and report only when it changes to a row.
 */
#include "platform/ListBox.h"

#include "platform/Application.h"

#include <QMouseEvent>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int TListBox::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // -1 means no item is selected.
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::ClickIf(bool clicked)
{
    if (clicked && OnClick) Dispatch([this] { OnClick(); });
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button selects, as in a native list box.
    if (event->button() != Qt::LeftButton) {
        // Ignoring lets the event go on to the parent instead of changing the selection.
        event->ignore();
        return;
    }
    QListWidget::mousePressEvent(event);
    // A press on an item reports even when that item was already selected. A press on empty space
    // reports nothing.
    ClickIf(itemAt(event->position().toPoint()) != nullptr && SelectedRow() >= 0);
}

void TListBox::mouseMoveEvent(QMouseEvent* event)
{
    const int before = SelectedRow();
    QListWidget::mouseMoveEvent(event);
    const int after = SelectedRow();
    // Dragging with the button held can move the selection, and only such a change is reported.
    ClickIf(after != before && after >= 0);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
    // Reported whether or not the double-click hit an item.
    if (OnDblClick) Dispatch([this] { OnDblClick(); });
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = SelectedRow();
    QListWidget::keyPressEvent(event);
    const int after = SelectedRow();
    ClickIf(after != before && after >= 0);
}
