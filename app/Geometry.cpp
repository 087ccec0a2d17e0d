// The drawing area keeps its distances to the window's edges, and a toolbar
// dropped back onto the band container takes the container's width.
#include "app/Unit1.h"

#include "platform/WindowFrame.h"

#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

// Margins and fitting use the same measure, the window's outer size with
// frame and caption.
void ScrollBoxMargins::Take(const QWidget& window, const QWidget& scrollBox)
{
    const QSize outer = OuterSize(&window);
    MarginTop = scrollBox.y();
    MarginLeft = scrollBox.x();
    MarginRight = outer.width() - scrollBox.width() - scrollBox.x();
    MarginBottom = outer.height() - scrollBox.height() - scrollBox.y();
}

QSize ScrollBoxMargins::Fit(QSize outer) const
{
    return {std::max(0, outer.width() - MarginLeft - MarginRight),
            std::max(0, outer.height() - MarginTop - MarginBottom)};
}

void TForm1::TakeMargins()
{
    margins_.Take(*this, *ScrollBox1);
    // The smallest window keeps the notebook and the toolbars whole and the
    // drawing area at zero size or more.
    const int notebookRight = PageControl1->geometry().right() + 1 + margins_.MarginLeft;
    setMinimumSize(std::max({notebookRight, CoolBar1->sizeHint().width(),
                             margins_.MarginLeft + margins_.MarginRight}),
                   margins_.MarginTop + margins_.MarginBottom);
}

void TForm1::FitScrollBox()
{
    ScrollBox1->resize(margins_.Fit(OuterSize(this)));
}

void TForm1::FormResize()
{
    if (ScrollBox1 == nullptr) return; // a resize while the window is still being built
    FitScrollBox();
}

void TForm1::CoolBar1DockDrop(QToolBar* toolbar)
{
    GiveOwnRow(toolbar); // while it still has its place among the bands
    toolbar->hide();
    const int height = std::max(toolbar->minimumHeight(), toolbar->sizeHint().height());
    const int width = CoolBar1->width();
    toolbar->resize(width, height);
    toolbar->show();
}

// The container shares a row out among its bands; a band as wide as the
// container needs a row of its own, and the last band of a row reaches its end.
void TForm1::GiveOwnRow(QToolBar* toolbar)
{
    CoolBar1->layout()->activate();
    for (QToolBar* other : {ToolBar1, ToolBar2}) {
        if (other == toolbar || other->isHidden() || other->isFloating()) continue;
        if (other->y() != toolbar->y()) continue;
        QToolBar* later = other->x() > toolbar->x() ? other : toolbar;
        if (!CoolBar1->toolBarBreak(later)) CoolBar1->insertToolBarBreak(later);
    }
}
