// The controls of the main window, at their places.
#include "app/Unit1.h"

#include "platform/Application.h"
#include "platform/ListBox.h"
#include "platform/SpeedButton.h"
#include "platform/SwatchFrame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The client area tells the window when its size changes, so the bars along
// its top and bottom follow it.
class ClientWidget : public QWidget {
public:
    using QWidget::QWidget;
    // Set by FollowClientAreaSize. While it is empty, a resize changes nothing but the widget
    // itself.
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Runs after the base class has handled the event, so the new size is already in place
        // when the bars are laid out.
        if (OnResize) OnResize();
    }
};

// The families are tried in the order given, so a later name is used only when the earlier ones
// are not installed.
QFont FontOf(std::initializer_list<const char*> families, int pixels)
{
    QFont font;
    QStringList names;
    for (const char* f : families) names << f;
    font.setFamilies(names);
    font.setPixelSize(pixels);
    return font;
}

template <class Widget, class... Args>
Widget* Make(const char* name, QWidget* parent, QRect geometry, Args&&... args)
{
    // The extra arguments come before the parent, so each widget's constructor is called as
    // (args..., parent); for example, a QLabel gets (text, parent).
    auto* w = new Widget(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    // The default QRect() is invalid, so a widget made without a geometry keeps its own size until
    // it is placed later, as with the labels.
    if (geometry.isValid()) w->setGeometry(geometry);
    return w;
}

QLabel* MakeLabel(const char* name, QWidget* parent, QPoint at, const char* text)
{
    auto* label = Make<QLabel>(name, parent, QRect(), QString(text));
    label->move(at);
    // Sizes the label to its text after the move, so only the position is fixed by hand.
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(const char* name, QWidget* parent, QRect geometry, const char* text, const char* accessibleName)
{
    auto* edit = Make<QLineEdit>(name, parent, geometry, QString(text));
    edit->setAccessibleName(accessibleName);
    return edit;
}

TImage* MakePicture(const char* name, QWidget* parent, QRect geometry, const char* hint, const char* accessibleName)
{
    auto* image = Make<TImage>(name, parent, geometry);
    image->setToolTip(hint);
    image->setAccessibleName(accessibleName);
    return image;
}

// A label whose characters stand one under another, `pitch` pixels apart.
QLabel* MakeVerticalLabel(const char* name, QWidget* parent, QRect geometry, const QStringList& lines, int pitch)
{
    // Each entry goes on its own line, at a line height of pitch pixels. Label6 uses a pitch of
    // 26, the same step as the sliders at y = 4 + 26 * i, so R, G and B stay level with their
    // sliders.
    auto* label = Make<QLabel>(name, parent, geometry,
                               QString("<div style=\"line-height:%1px\">%2</div>").arg(pitch).arg(lines.join("<br>")));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The accessible name joins the entries with nothing between them, so {"R", "G", "B"} reads as
    // "RGB".
    label->setAccessibleName(lines.join(""));
    return label;
}

// The height a page of the notebook has inside its frame, below the tabs.
constexpr int PageHeight = 82;

} // namespace

void TForm1::CreatePages()
{
    PageControl1 = Make<QTabWidget>("PageControl1", ClientArea, QRect(16, 48, 345, 113));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet1->setToolTip("ペン色や背景色を変更します");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    PageControl1->addTab(TabSheet1, "色の選択");
    PageControl1->setTabToolTip(0, "ペン色や背景色を変更します");
    PageControl1->addTab(TabSheet2, "ｲﾒｰｼﾞの設定");
    PageControl1->addTab(TabSheet3, "ﾗｲﾌｹﾞｰﾑの設定");
    // The tabs are added before the page builders run, because those builders put their controls
    // inside TabSheet1 to TabSheet3.
    PageControl1->setCurrentIndex(0);
    CreateColourPage();
    CreatePicturePage();
    CreateLifePage();
}

void TForm1::CreateColourPage()
{
    GroupBox5 = Make<QGroupBox>("GroupBox5", TabSheet1, QRect(2, 0, 337, PageHeight));
    pallete = MakePicture("pallete", GroupBox5, QRect(6, 6, 256, 32), "ここをクリックするペン色を変更できます",
                          "カラーパレット");
    Label9 = MakeLabel("Label9", GroupBox5, {6, 52}, "ﾍﾟﾝ 色");
    penimage = MakePicture("penimage", GroupBox5, QRect(44, 46, 25, 26), "ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾗｰﾀﾞｲｱﾛｸﾞでﾍﾟﾝ色を設定", "ペン色");
    Edit9 = MakeEdit("Edit9", GroupBox5, QRect(74, 48, 30, 21), "4", "ペンの大きさ");
    UpDown1 = new TUpDown(Edit9, 1, 20, 4, 4, GroupBox5);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setGeometry(104, 48, 15, 21);
    Label10 = MakeLabel("Label10", GroupBox5, {128, 52}, "背景色");
    backimage = MakePicture("backimage", GroupBox5, QRect(168, 46, 25, 25), "ﾀﾞﾌﾞﾙｸﾘｯｸで背景色をｶﾗｰﾀﾞｲｱﾛｸﾞで設定", "背景色");
    new TSwatchFrame(penimage);
    new TSwatchFrame(backimage);

    BackgroundGroup = new QButtonGroup(this);
    // Exactly one of the three background toggles is checked at a time; SpeedButton2 starts
    // checked.
    BackgroundGroup->setExclusive(true);
    auto toggle = [this](const char* name, QRect geometry, const char* caption, const char* hint) {
        auto* b = Make<TSpeedButton>(name, GroupBox5, geometry);
        b->setText(caption);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        BackgroundGroup->addButton(b);
        return b;
    };
    SpeedButton2 = toggle("SpeedButton2", QRect(200, 47, 30, 23), "黒", "背景色を黒にします");
    SpeedButton1 = toggle("SpeedButton1", QRect(232, 47, 30, 23), "白", "背景色を白にします");
    SpeedButton3 = toggle("SpeedButton3", QRect(264, 47, 44, 23), "ｶｽﾀﾑ", "背景色をﾍﾟﾝ色にします");
    SpeedButton2->setChecked(true);
}

void TForm1::CreatePicturePage()
{
    // The list with the size fields and the resize button beside it, so the
    // list shows three rows and everything stays whole within the page.
    GroupBox4 = Make<QGroupBox>("GroupBox4", TabSheet2, QRect(2, 0, 243, PageHeight), QString("描画する範囲"));
    auto* list = Make<TListBox>("ListBox1", GroupBox4, QRect());
    list->setToolTip("ダブルクリックすると変更します");
    list->setAccessibleName("描画範囲のプリセット");
    list->setFont(FontOf({"ＭＳ ゴシック", "MS Gothic", "Noto Sans Mono CJK JP", "monospace"}, 12));
    // The list is sized from the font it will actually use. For example, a font height of 14 gives
    // rows of 15, and with a 1-pixel frame the list is 3 * 15 + 2 = 47 high.
    const int rowHeight = list->fontMetrics().height() + 1;
    list->setGeometry(6, 22, 138, 3 * rowHeight + 2 * list->frameWidth());
    ListBox1 = list;
    Edit6 = MakeEdit("Edit6", GroupBox4, QRect(150, 22, 38, 21), "320", "描画範囲の幅");
    Label5 = MakeLabel("Label5", GroupBox4, {191, 24}, "x");
    Edit7 = MakeEdit("Edit7", GroupBox4, QRect(200, 22, 38, 21), "240", "描画範囲の高さ");
    // The caption and hint come from the ImageResize action, so the command table must already
    // exist. Button8 below does the same with ImageZoom.
    Button2 = Make<QPushButton>("Button2", GroupBox4, QRect(150, 50, 88, 26), ImageResize.Caption);
    Button2->setToolTip(ImageResize.Hint);

    GroupBox7 = Make<QGroupBox>("GroupBox7", TabSheet2, QRect(249, 0, 90, PageHeight), QString("画素サイズ"));
    ComboBox1 = Make<QComboBox>("ComboBox1", GroupBox7, QRect(8, 22, 50, 24));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({"1", "2", "4", "8"});
    // Text the user types into the editable box is not added to the list, which keeps the choices
    // to 1, 2, 4 and 8.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setAccessibleName("画素サイズ");
    Label4 = MakeLabel("Label4", GroupBox7, {62, 26}, "倍");
    Button8 = Make<QPushButton>("Button8", GroupBox7, QRect(8, 50, 74, 26), ImageZoom.Caption);
    Button8->setToolTip(ImageZoom.Hint);
}

void TForm1::CreateLifePage()
{
    GroupBox1 = Make<QGroupBox>("GroupBox1", TabSheet3, QRect(2, 0, 337, PageHeight));
    Label11 = MakeLabel("Label11", GroupBox1, {8, 6}, "自動停止");
    Label7 = MakeLabel("Label7", GroupBox1, {8, 30}, "+");
    Edit2 = MakeEdit("Edit2", GroupBox1, QRect(20, 27, 60, 20), "100000", "自動停止する世代数");
    Label1 = MakeLabel("Label1", GroupBox1, {20, 52}, "世代");
    Label3 = MakeVerticalLabel("Label3", GroupBox1, QRect(100, 4, 14, 76), {"し", "き", "い", "値"}, 16);
    // Beside the three sliders, one letter level with each.
    Label6 = MakeVerticalLabel("Label6", GroupBox1, QRect(118, 0, 14, 80), {"R", "G", "B"}, 26);
    const char* channelNames[3] = {"赤のしきい値", "緑のしきい値", "青のしきい値"};
    QSlider** sliders[3] = {&TrackBar1, &TrackBar2, &TrackBar3};
    QLineEdit** boxes[3] = {&Edit3, &Edit4, &Edit5};
    const char* sliderNames[3] = {"TrackBar1", "TrackBar2", "TrackBar3"};
    const char* boxNames[3] = {"Edit3", "Edit4", "Edit5"};
    for (int i = 0; i < 3; ++i) {
        // The rows sit 26 pixels apart, with sliders at y 4, 30 and 56 and their boxes one pixel
        // lower. Each slider covers 0 to 255, and each box takes at most three characters, enough
        // for "255".
        QSlider* slider = Make<QSlider>(sliderNames[i], GroupBox1, QRect(134, 4 + 26 * i, 150, 22), Qt::Horizontal);
        slider->setRange(0, 255);
        slider->setValue(0);
        slider->setFocusPolicy(Qt::ClickFocus); // no tab stop, but a click lets its arrow keys work
        slider->setAccessibleName(channelNames[i]);
        *sliders[i] = slider;
        QLineEdit* box = MakeEdit(boxNames[i], GroupBox1, QRect(290, 5 + 26 * i, 36, 20), "128", channelNames[i]);
        box->setMaxLength(3);
        *boxes[i] = box;
    }
}

void TForm1::CreateDrawingArea()
{
    ScrollBox1 = Make<QScrollArea>("ScrollBox1", ClientArea, QRect(16, 168, 361, 249));
    // The drawing keeps its own size instead of following the viewport, so a picture larger than
    // the box scrolls.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new TImage;
    Image1->setObjectName("Image1");
    Image1->setAccessibleName("描画領域");
    Image1->setCursor(Qt::CrossCursor);
    Image1->setGeometry(0, -8, 4000, 3000);
    ScrollBox1->setWidget(Image1);

    const QFont barFont = FontOf({"MS UI Gothic", "Noto Sans CJK JP"}, 12);
    StatusBar2 = new TStatusBar({72, 74, 76, 76, 76}, ClientArea);
    StatusBar2->setObjectName("StatusBar2");
    StatusBar2->setFont(barFont);
    const char* bar2[5] = {"世代:0000000", "生存:0000000", "赤:000000000", "緑:000000000", "青:000000000"};
    for (int i = 0; i < 5; ++i) StatusBar2->SetPanelText(i, bar2[i]);
    StatusBar1 = new TStatusBar({105, 102, 114, 92}, ClientArea);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFont(barFont);
    const char* bar1[4] = {"新規ビットマップ.BMP", "X:00000 Y:00000", "R:255 G:255 B:255 ", "$00A0A0A0"};
    for (int i = 0; i < 4; ++i) StatusBar1->SetPanelText(i, bar1[i]);
}

void TForm1::LayOutClientArea()
{
    const int width = ClientArea->width();
    const int height = ClientArea->height();
    CoolBar1->setGeometry(0, 0, width, std::max(33, CoolBar1->sizeHint().height()));
    // StatusBar1 is placed first because StatusBar2 is stacked on its top edge; the two bars sit
    // at the bottom of the client area, with the band container at the top.
    StatusBar1->setGeometry(0, height - StatusBar1->height(), width, StatusBar1->height());
    StatusBar2->setGeometry(0, StatusBar1->y() - StatusBar2->height(), width, StatusBar2->height());
}

// The bars along the client area's edges follow its size.
void TForm1::FollowClientAreaSize()
{
    // The cast holds only for a client area made by CreateClientArea.
    static_cast<ClientWidget*>(ClientArea)->OnResize = [this] { LayOutClientArea(); };
}

QWidget* CreateClientArea(QWidget* parent)
{
    auto* client = new ClientWidget(parent);
    client->setObjectName("ClientArea");
    return client;
}
