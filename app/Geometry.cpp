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
void TForm1::TakeMargins()
{
    const QSize outer = OuterSize(this);
    MarginTop = ScrollBox1->y();
    MarginLeft = ScrollBox1->x();
    MarginRight = outer.width() - ScrollBox1->width() - ScrollBox1->x();
    MarginBottom = outer.height() - ScrollBox1->height() - ScrollBox1->y();
    // The smallest window keeps the notebook and the toolbars whole and the
    // drawing area at zero size or more.
    const int notebookRight = PageControl1->geometry().right() + 1 + MarginLeft;
    setMinimumSize(std::max({notebookRight, CoolBar1->sizeHint().width(), MarginLeft + MarginRight}),
                   MarginTop + MarginBottom);
}

// A window smaller than the margins allow (its frame makes that possible)
// gives an empty drawing area, never a negative size.
void TForm1::FitScrollBox()
{
    const QSize outer = OuterSize(this);
    ScrollBox1->resize(std::max(0, outer.width() - MarginLeft - MarginRight),
                       std::max(0, outer.height() - MarginTop - MarginBottom));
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
