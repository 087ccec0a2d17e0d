/*
 * Builds the help window and finds the guide it shows. The constructor lays out back, forward,
 * contents and index buttons above a text browser. The back and forward buttons follow the
 * browser's history signals. ShowGuide loads the guide at an anchor and brings the window to the
 * front. The window is placed beside the main window on its first show only.
 */
#include "platform/HelpViewer.h"

#include "platform/DataFiles.h"
#include "platform/WindowPlacement.h"
#include "base/Paths.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

std::string FindHelpGuide(const std::string& helpFile)
{
    // The guide is looked for relative to the folder of the help file, through the shared
    // data-file search.
    return FindDataFile(ExtractFileDir(helpFile), "pixolen/help/guide.html");
}

THelpViewer::THelpViewer(QWidget* mainWindow) : browser_(new QTextBrowser(this)), mainWindow_(mainWindow)
{
    setObjectName("HelpViewer");
    setWindowTitle("Pixolen ヘルプ");
    resize(680, 600);
    // Without this, closing only the help window could end the program when it is the last visible
    // window.
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
    browser_->setObjectName("HelpBrowser");
    browser_->setAccessibleName("ヘルプの本文");
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    // Each button's connection uses the browser as its context, so the connection ends when the
    // browser is destroyed.
    auto addButton = [&](const char* name, const char* caption, auto action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, browser_, action);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* back = addButton("HelpBack", "戻る", [this] { browser_->backward(); });
    QPushButton* forward = addButton("HelpForward", "進む", [this] { browser_->forward(); });
    // Keeps the current document and changes only its fragment, so the contents and index buttons
    // jump within the loaded guide.
    auto goTo = [this](const char* anchor) {
        QUrl url = browser_->source();
        url.setFragment(anchor);
        browser_->setSource(url);
    };
    addButton("HelpContentsButton", "目次", [goTo] { goTo("contents"); });
    addButton("HelpIndexButton", "索引", [goTo] { goTo("index"); });
    buttons->addStretch();
    // Both start disabled until the browser reports that history exists.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* page = new QWidget(this);
    setCentralWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void THelpViewer::showEvent(QShowEvent* event)
{
    // Once: later the window stays where the user put it.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        PlaceBeside(this, mainWindow_);
    }
    QMainWindow::showEvent(event);
}

void THelpViewer::ShowGuide(const std::string& guide, const char* anchor)
{
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(guide));
    url.setFragment(anchor);
    browser_->setSource(url);
    show();
    // Raising and activating bring the window forward even when it was already open behind others.
    raise();
    activateWindow();
}
