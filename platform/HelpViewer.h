#pragma once
// The help window: the user guide (HTML) in a text browser, opened at its
// contents or at its index. It stays open beside the main window, like the
// separate help program the requests were made for: a window of its own, with
// a title, that a screen reader announces as a window, first shown beside the
// main window rather than over it.
#include <QMainWindow>
#include <QPointer>

#include <string>

class QTextBrowser;

// The guide for the application's help file "<program folder>/Pixolen.hlp";
// empty when it cannot be found.
std::string FindHelpGuide(const std::string& helpFile);

class THelpViewer : public QMainWindow {
public:
    explicit THelpViewer(QWidget* mainWindow = nullptr);

    // Shows the guide at the anchor ("contents" or "index") and raises the window.
    void ShowGuide(const std::string& guide, const char* anchor);
    QTextBrowser* Browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_;
    QPointer<QWidget> mainWindow_; // where the window goes when first shown
    bool placed_ = false;
};
