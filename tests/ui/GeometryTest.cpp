// The drawing area follows the window; toolbars dropped back span the band container.
#include "tests/ui/FormFixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

class GeometryTest : public FormTest {
protected:
    // Gives the window an outer size, frame included.
    void ResizeOuter(int width, int height)
    {
        const QSize frame = form->frameGeometry().size() - form->size();
        form->resize(QSize(width, height) - frame);
        Application()->ProcessMessages();
    }
};

TEST_F(GeometryTest, MarginsComeFromTheStoredLayout)
{
    // The stored place and size are the outer ones, frame included.
    EXPECT_NE(form->frameGeometry().size(), form->size()) << "the platform shows no frame";
    EXPECT_EQ(form->frameGeometry(), QRect(209, 101, 416, 513));
    EXPECT_EQ(Margins().MarginTop, 168);
    EXPECT_EQ(Margins().MarginLeft, 16);
    EXPECT_EQ(Margins().MarginRight, 39);
    EXPECT_EQ(Margins().MarginBottom, 96);
    EXPECT_EQ(ScrollBox1->geometry(), QRect(16, 168, 361, 249));
}

TEST_F(GeometryTest, ToolbarsShowInTheBandContainerAtTheTop)
{
    EXPECT_TRUE(CoolBar1->isVisible());
    EXPECT_EQ(CoolBar1->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(CoolBar1->width(), ClientArea->width());
    EXPECT_GE(CoolBar1->height(), 33);
    for (QToolBar* bar : {ToolBar1, ToolBar2}) {
        EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
        EXPECT_EQ(bar->parentWidget(), CoolBar1);
        EXPECT_LE(bar->geometry().bottom(), CoolBar1->height());
    }
    for (QToolButton* button : {ToolButton1, ToolButton10, ToolButton6, ToolButton14})
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
}

TEST_F(GeometryTest, TheDrawingAreaFollowsTheWindowAndTheNotebookStays)
{
    const QRect notebook = PageControl1->geometry();
    struct Case { int width, height; QSize area; };
    for (Case c : {Case{516, 613, {461, 349}}, Case{400, 483, {345, 219}}, Case{416, 513, {361, 249}}}) {
        ResizeOuter(c.width, c.height);
        ASSERT_EQ(form->frameGeometry().size(), QSize(c.width, c.height)) << "the window refused the size";
        EXPECT_EQ(ScrollBox1->size(), c.area) << c.width << "x" << c.height;
        EXPECT_EQ(ScrollBox1->pos(), QPoint(16, 168));
        EXPECT_EQ(PageControl1->geometry(), notebook);
    }
    EXPECT_EQ(AreaWidth(), 320); // Image1 keeps the active area's size
}

TEST_F(GeometryTest, AToolbarDroppedBackSpansTheContainer)
{
    form->resize(600, 513);
    Application()->ProcessMessages();
    for (QToolBar* bar : {ToolBar1, ToolBar2}) {
        bar->resize(60, 20); // whatever it had while floating
        form->CoolBar1DockDrop(bar);
        Application()->ProcessMessages();
        EXPECT_EQ(bar->width(), CoolBar1->width()) << bar->objectName().toStdString();
        EXPECT_EQ(bar->width(), 600);
        EXPECT_GE(bar->height(), bar->minimumHeight());
        EXPECT_TRUE(bar->isVisible());
    }
    // Two rows now: the container grows with its bands.
    EXPECT_NE(ToolBar1->y(), ToolBar2->y());
    EXPECT_GE(CoolBar1->height(), ToolBar1->height() + ToolBar2->height());
}

TEST_F(GeometryTest, DockingNeverChangesTheMargins)
{
    form->CoolBar1DockDrop(ToolBar1);
    Application()->ProcessMessages();
    ASSERT_GT(CoolBar1->height(), 33);
    EXPECT_EQ(Margins().MarginTop, 168);
    EXPECT_EQ(Margins().MarginBottom, 96);
    ResizeOuter(516, 613);
    EXPECT_EQ(ScrollBox1->geometry(), QRect(16, 168, 461, 349));
}

// Below its smallest size the window keeps the notebook and the toolbars
// whole, the status bars under the notebook and the drawing area's top, and
// the status panels side by side (the last ones cut off, never overlapping).
TEST_F(GeometryTest, TheSmallestWindowKeepsTheLayoutWhole)
{
    form->resize(40, 100);
    Application()->ProcessMessages();
    EXPECT_EQ(form->size(), form->minimumSize());
    const QRect client = ClientArea->rect();
    EXPECT_TRUE(client.contains(PageControl1->geometry()));
    EXPECT_TRUE(client.contains(CoolBar1->geometry()));
    for (QToolButton* b : {ToolButton1, ToolButton10, ToolButton6, ToolButton14})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_GE(ScrollBox1->height(), 0);
    EXPECT_GE(StatusBar2->y(), PageControl1->geometry().bottom());
    EXPECT_GE(StatusBar2->y(), ScrollBox1->geometry().bottom());
    for (TStatusBar* bar : {StatusBar1, StatusBar2}) {
        const QList<QLabel*> panels = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(panels.size(), bar->PanelCount());
        for (int i = 0; i + 1 < panels.size(); ++i)
            EXPECT_LT(panels[i]->geometry().right(), panels[i + 1]->geometry().left()) << i;
        EXPECT_EQ(panels.first()->x(), 0);
    }
    EXPECT_LT(StatusBar1->width(), 419) << "the test wants a bar too narrow for its panels";
}
