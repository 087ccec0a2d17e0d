#pragma once
// The main window: its controls (named as in the window layout), the editor
// state every command shares, the command table, and the handlers. Each
// subsystem's commands are a class in its own folder (raster/, life/, tools/,
// io/), built here with just the controls and state it may touch, and its
// controls and actions are wired straight to it (app/Wiring.cpp).
#include "app/ScrollBoxMargins.h"
#include "platform/Action.h"
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "platform/UpDown.h"
#include "raster/Color.h"
#include "raster/Raster.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QToolBar;
class QToolButton;
class QDialog;
class AreaCommands;
class FillCommands;
class RunControl;
class PenCommands;
class PaletteCommands;
class FileCommands;
class ClipboardCommands;
class HelpCommands;
class Diagnostics;
class HistoryCommands;

// The editor state that several subsystems' commands share: the fields of the
// window that are no control. The window keeps it private; the commands get
// references to the fields they may touch. The file name is the file
// commands', the generation the run control's, the margins the geometry's.
struct EditorState {
    TColor PenColor = 0;
    TColor BackColor = 0;
    int PenSize = 0;
    bool StopRequest = false;
    int nStretch = 0;
    int BaseWidth = 0, BaseHeight = 0;
};

// The subsystems' commands as the window built them: the tests reach handlers
// through them where no action or control leads.
struct WindowCommands {
    AreaCommands& Area;
    FillCommands& Fills;
    RunControl& Run;
    PenCommands& Pen;
    PaletteCommands& Palette;
    FileCommands& Files;
    ClipboardCommands& Clipboard;
    HelpCommands& Help;
    Diagnostics& Diagnostic;
    HistoryCommands& History;
};

class TForm1 : public QMainWindow, private EditorState {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void SetAboutBox(QDialog* aboutBox) { AboutBox = aboutBox; } // by the program entry

    // For the tests, which find the controls by their object names: the
    // editor state, the margins, the commands, and a command-table action run
    // by its name (some have no button, such as ImageHC).
    EditorState& StateForTests() { return *this; }
    const ScrollBoxMargins& MarginsForTests() const { return margins_; }
    WindowCommands CommandsForTests();
    void ExecuteForTests(const QString& actionName);

    // ---- Handlers --------------------------------------------------------
    // Only those that combine several subsystems, and the window's own; every
    // other control and action is wired straight to the subsystem's commands
    // that hold its handler (app/Wiring.cpp, app/CommandTable.cpp).
    // Start-up and shutdown (app/Unit1.cpp)
    void FormCreate();
    void FormClose();
    // Geometry (app/Geometry.cpp)
    void FormResize();
    void CoolBar1DockDrop(QToolBar* toolbar);
    // A new picture; a pasted one that ends a run; leaving (app/Wiring.cpp)
    void FileNewExecute();
    void ImagePasteExecute();
    void FileExitExecute();
    // Open, Save and a dropped file start a new history or mark the saved
    // state; before a changed picture is thrown away the user is asked
    // (app/Questions.cpp)
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FormDropFile(const std::string& name);
    // The file named on the program's command line: opened as Open opens it,
    // once the message loop runs, its errors shown as Open's (app/Wiring.cpp)
    void OpenAfterStartUp(const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- Controls -------------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *MenuEdit1 = nullptr, *R1 = nullptr, *Help1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr, *N1 = nullptr, *Exit1 = nullptr;
    QAction *Undo1 = nullptr, *Redo1 = nullptr, *N4 = nullptr;
    QAction *Copy2 = nullptr, *Paste2 = nullptr, *N2 = nullptr, *C1 = nullptr, *D1 = nullptr, *I2 = nullptr;
    QMenu* Speed1 = nullptr; // the run's speed, radio items
    QAction *Step1 = nullptr, *Chart1 = nullptr;
    QAction *Start1 = nullptr, *Break1 = nullptr, *N5 = nullptr, *Option1 = nullptr, *N3 = nullptr, *Dump1 = nullptr;
    QAction *Contents1 = nullptr, *Index1 = nullptr, *About1 = nullptr;

    QWidget* ClientArea = nullptr; // the window's client area; positions below are inside it
    QMainWindow* CoolBar1 = nullptr; // the band container that the toolbars dock into
    QToolBar *ToolBar1 = nullptr, *ToolBar2 = nullptr;
    QToolButton *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr, *ToolButton4 = nullptr;
    QAction *ToolButton5 = nullptr, *ToolButton9 = nullptr; // separators
    QToolButton *ToolButton7 = nullptr, *ToolButton8 = nullptr, *ToolButton10 = nullptr;
    QToolButton *ToolButton6 = nullptr, *ToolButton11 = nullptr, *ToolButton12 = nullptr, *ToolButton13 = nullptr,
                *ToolButton14 = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;

    // Page 1: colours
    QGroupBox* GroupBox5 = nullptr;
    TImage* pallete = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr;
    TImage* penimage = nullptr;
    QLineEdit* Edit9 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TImage* backimage = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QButtonGroup* BackgroundGroup = nullptr;

    // Page 2: the picture
    QGroupBox *GroupBox4 = nullptr, *GroupBox7 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr;
    QLabel *Label5 = nullptr, *Label4 = nullptr;
    QPushButton *Button2 = nullptr, *Button8 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    // Page 3: Life
    QGroupBox* GroupBox1 = nullptr;
    QLabel *Label11 = nullptr, *Label7 = nullptr, *Label1 = nullptr, *Label3 = nullptr, *Label6 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr, *TrackBar3 = nullptr;

    QScrollArea* ScrollBox1 = nullptr;
    TImage* Image1 = nullptr; // holds the Raster
    TStatusBar *StatusBar2 = nullptr, *StatusBar1 = nullptr;

    QDialog* AboutBox = nullptr;

    // ---- Command table ---------------------------------------------------
    TAction FileNew, FileOpen, FileSave, FileSaveAs, FileExit;
    TAction HelpContents, HelpIndex, HelpAbout;
    TAction EditCut1, EditCopy1, EditPaste1;
    TAction EditUndo, EditRedo;
    TAction ImagePaste, ImageCopy, ImageClear;
    TAction LifeStart, LifeBreak, LifeStep, LifeChart, PaletteDump;
    TAction ImageRandom, ImageCRandom, ImageResize, ImageHC, Option, ImageZoom;

    // Geometry (app/Geometry.cpp)
    void TakeMargins();
    void FitScrollBox();
    void GiveOwnRow(QToolBar* toolbar); // a row of CoolBar1 for this toolbar alone

    // Layout and command table (app/MainWindowLayout.cpp, app/CommandTable.cpp)
    void CreateCommandTable();
    void CreateMenus();
    void CreateSpeedMenu();
    // The menu items that have shortcuts of their own.
    std::array<QAction*, 9> ShortcutItems() const
    {
        return {New1, Open1, Save1, SaveAs1, Exit1, Undo1, Redo1, Contents1, Step1};
    }
    void CreateToolBars();
    void CreatePages();
    void CreateColourPage();
    void CreatePicturePage();
    void CreateLifePage();
    void CreateDrawingArea();
    void FollowClientAreaSize();
    void LayOutClientArea();
    // The subsystems' commands and their controls' events (app/Wiring.cpp)
    void CreateCommands();
    void ConnectEvents();
    // One undo step around a command (app/Wiring.cpp)
    std::function<void()> AsStep(std::function<void()> handler, bool keepsArea = false);
    // Asks to save a changed picture before it is thrown away: false when the
    // user cancelled or the save did not happen (app/Questions.cpp)
    bool ChangesSavedOrDiscarded();

    std::unique_ptr<AreaCommands> area_;
    std::unique_ptr<FillCommands> fills_;
    std::unique_ptr<RunControl> run_;
    std::unique_ptr<PenCommands> pen_;
    std::unique_ptr<PaletteCommands> palette_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ClipboardCommands> clipboard_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<Diagnostics> diagnostics_;
    std::unique_ptr<HistoryCommands> history_;
    ScrollBoxMargins margins_;
    bool shownOnce_ = false;
};
