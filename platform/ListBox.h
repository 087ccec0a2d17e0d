#pragma once
// A list box that reports what the user does to it: OnClick when the user
// selects an item with the mouse or with a key that moves the selection (also
// a click on the item already selected), OnDblClick for a left double-click
// anywhere in the list, on an item or not. Selections made by the program and
// the current row that the keyboard focus brings in report nothing.
#include <QListWidget>

#include <functional>

class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent = nullptr);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int SelectedRow() const;
    void ClickIf(bool clicked);
};
