/*
 * A gtest fixture that installs a fresh FakeDialogs in the Application before it builds the
 * window. It then shows the window and lets pending events run, so every test starts from a drawn
 * window with scripted answers. NewForm caches about fifty control pointers looked up by name, and
 * they stay valid only while that window lives. Tests push names onto the fake's queues and run
 * actions by name; FileOpen and FileSaveAs read the queues. TearDown destroys the window and then
 * swaps in a new, empty fake, so queued answers and recorded requests never carry over to the next
 * test.
 */
#pragma once
// A fresh main window per test, shown offscreen, with scripted dialogs. The
// tests reach the window's controls as the user sees them, by their object
// names (found once per window), and its editor state through its one test
// accessor.
#include "app/Unit1.h"
#include "io/FileCommands.h"
#include "life/RunControl.h"
#include "raster/AreaCommands.h"
#include "platform/Application.h"
#include "tests/ui/FakeDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// A control of `form` by its object name, of the kind the test expects.
template <class T>
T* FindControl(const QObject& form, const char* name)
{
    // findChild searches the whole tree of descendants, and dynamic_cast yields null when the
    // object has another type. Either miss throws, so a renamed or retyped control stops the test
    // at the lookup and is never dereferenced as null later.
    T* found = dynamic_cast<T*>(form.findChild<QObject*>(name));
    if (found == nullptr) throw std::logic_error(std::string("no control named ") + name);
    return found;
}

// The Raster a window's drawing surface holds.
inline Raster& PictureOf(const TForm1& form) { return FindControl<TImage>(form, "Image1")->Picture(); }

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ownership of the fake moves to the Application, and dialogs keeps only a raw pointer to
        // it. That pointer stays valid until TearDown or another SetDialogs replaces the fake.
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        Application()->SetDialogs(std::move(fake));
        // The fake is installed first, so anything the window asks of its dialogs while being
        // built or shown goes to this test's fake.
        NewForm();
        form->show();
        // Lets the show and its layout events finish before the test body measures or clicks
        // anything.
        Application()->ProcessMessages();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the fake it may still call during teardown is
        // alive. Only then is the fake replaced.
        form.reset();
        Application()->SetDialogs(std::make_unique<FakeDialogs>());
    }

    // A new window in place of the last, not yet shown.
    void NewForm()
    {
        // Assigning destroys any earlier window, so every cached pointer below is looked up again.
        // A missing name throws here, which fails SetUp.
        form = std::make_unique<TForm1>();
        MenuEdit1 = Find<QMenu>("MenuEdit1");
        New1 = Find<QAction>("New1");
        Open1 = Find<QAction>("Open1");
        Save1 = Find<QAction>("Save1");
        SaveAs1 = Find<QAction>("SaveAs1");
        Exit1 = Find<QAction>("Exit1");
        Start1 = Find<QAction>("Start1");
        Break1 = Find<QAction>("Break1");
        Option1 = Find<QAction>("Option1");
        Dump1 = Find<QAction>("Dump1");
        ClientArea = Find<QWidget>("ClientArea");
        CoolBar1 = Find<QMainWindow>("CoolBar1");
        ToolBar1 = Find<QToolBar>("ToolBar1");
        ToolBar2 = Find<QToolBar>("ToolBar2");
        ToolButton1 = Find<QToolButton>("ToolButton1");
        ToolButton7 = Find<QToolButton>("ToolButton7");
        ToolButton8 = Find<QToolButton>("ToolButton8");
        ToolButton10 = Find<QToolButton>("ToolButton10");
        PageControl1 = Find<QTabWidget>("PageControl1");
        GroupBox5 = Find<QGroupBox>("GroupBox5");
        pallete = Find<TImage>("pallete");
        penimage = Find<TImage>("penimage");
        Edit9 = Find<QLineEdit>("Edit9");
        UpDown1 = Find<TUpDown>("UpDown1");
        backimage = Find<TImage>("backimage");
        SpeedButton1 = Find<QToolButton>("SpeedButton1");
        SpeedButton2 = Find<QToolButton>("SpeedButton2");
        SpeedButton3 = Find<QToolButton>("SpeedButton3");
        ListBox1 = Find<QListWidget>("ListBox1");
        Edit6 = Find<QLineEdit>("Edit6");
        Edit7 = Find<QLineEdit>("Edit7");
        Button2 = Find<QPushButton>("Button2");
        Button8 = Find<QPushButton>("Button8");
        ComboBox1 = Find<QComboBox>("ComboBox1");
        Edit2 = Find<QLineEdit>("Edit2");
        Edit3 = Find<QLineEdit>("Edit3");
        Edit4 = Find<QLineEdit>("Edit4");
        Edit5 = Find<QLineEdit>("Edit5");
        TrackBar1 = Find<QSlider>("TrackBar1");
        TrackBar2 = Find<QSlider>("TrackBar2");
        TrackBar3 = Find<QSlider>("TrackBar3");
        ScrollBox1 = Find<QScrollArea>("ScrollBox1");
        Image1 = Find<TImage>("Image1");
        StatusBar2 = Find<TStatusBar>("StatusBar2");
        StatusBar1 = Find<TStatusBar>("StatusBar1");
        ToolButton6 = Find<QToolButton>("ToolButton6");
        ToolButton11 = Find<QToolButton>("ToolButton11");
        ToolButton12 = Find<QToolButton>("ToolButton12");
        ToolButton13 = Find<QToolButton>("ToolButton13");
        ToolButton14 = Find<QToolButton>("ToolButton14");
    }

    template <class T>
    T* Find(const char* name) const { return FindControl<T>(*form, name); }

    // State, Generation, SetGeneration, FileName and Margins read or change the window through its
    // test accessors rather than through its controls.
    EditorState& State() const { return form->StateForTests(); }
    int Generation() const { return form->CommandsForTests().Run.CurrentGeneration(); }
    void SetGeneration(int count) { form->CommandsForTests().Run.SetGeneration(count); }
    const std::string& FileName() const { return form->CommandsForTests().Files.CurrentFileName(); }
    const ScrollBoxMargins& Margins() const { return form->MarginsForTests(); }
    // Runs a command by its action name, such as FileOpen or ImageZoom, as the menu would.
    void Execute(const char* action) { form->ExecuteForTests(action); }
    // Chooses `path` in the open or save dialog and runs the command as the menu does.
    void Open(const std::string& path)
    {
        // The fake answers each open dialog with the next queued name. When nothing is queued, the
        // dialog counts as cancelled, which the file tests rely on.
        dialogs->OpenNames.push_back(path);
        Execute("FileOpen");
    }
    void SaveAs(const std::string& path)
    {
        dialogs->SaveNames.push_back(path);
        Execute("FileSaveAs");
    }
    // The active area is the drawing surface's size; its picture is the Raster.
    Raster& Picture() const { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }
    // Resizing Image1 changes the active area directly, without the size fields. Zero or very
    // large sizes are allowed.
    void SetAreaSize(int width, int height) { Image1->resize(width, height); }

    std::string Panel(TStatusBar* bar, int i) const { return bar->PanelText(i); }

    // Non-owning; the Application owns the fake.
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;

    QMenu* MenuEdit1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Start1 = nullptr;
    QAction* Break1 = nullptr;
    QAction* Option1 = nullptr;
    QAction* Dump1 = nullptr;
    QWidget* ClientArea = nullptr;
    QMainWindow* CoolBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton10 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    TImage* pallete = nullptr;
    TImage* penimage = nullptr;
    QLineEdit* Edit9 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TImage* backimage = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button8 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TImage* Image1 = nullptr;
    TStatusBar* StatusBar2 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QToolButton* ToolButton11 = nullptr;
    QToolButton* ToolButton12 = nullptr;
    QToolButton* ToolButton13 = nullptr;
    QToolButton* ToolButton14 = nullptr;
};
