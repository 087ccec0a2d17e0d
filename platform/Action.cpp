/*
 * Turns command table entries into menu items and tool buttons whose clicks run the entry's
 * handler through Dispatch.
 */
#include "platform/Action.h"

#include "platform/Application.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

void TAction::Execute() const
{
    // An action with an empty handler does nothing.
    if (OnExecute) Dispatch(OnExecute);
}

QAction* AddMenuItem(QMenu* menu, const char* name, const TAction& action, const QIcon& icon)
{
    auto* item = menu->addAction(icon, action.Caption);
    item->setObjectName(name);
    item->setStatusTip(action.Hint);
    item->setToolTip(action.Hint);
    // A menu item without a handler is disabled; the tool button keeps its own state.
    item->setEnabled(bool(action.OnExecute));
    // The action is captured by reference, so it must outlive the item.
    QObject::connect(item, &QAction::triggered, menu, [&action] { action.Execute(); });
    return item;
}

QToolButton* AddToolButton(QToolBar* bar, const char* name, const TAction& action, const QIcon& icon)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(action.Hint);
    // The button shows no text, so screen readers take its hint as its name.
    button->setAccessibleName(action.Hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // toolbar buttons are no tab stops
    bar->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, bar, [&action] { action.Execute(); });
    return button;
}
