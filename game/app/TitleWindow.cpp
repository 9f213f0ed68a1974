// SPDX-License-Identifier: MIT
// The title window's controls, its chapter list and submenu, and the story and game starts.
#include "game/app/TitleWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/board/Routes.h"
#include "game/dialogs/BoardTexts.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Form.h"
#include "platform/qt/ListBox.h"

using namespace platform;

namespace {

// The values are the row numbers of lstBox_Menu2, so they must follow the order in which the
// constructor adds its items. A current row of -1, with nothing selected, matches none of them.
enum SubmenuItem { smStory = 0, smGameStart = 1, smCancel = 2 };

// The layout has no margins or spacing, so what is added later fills the box edge to edge. The
// parent widget owns the box.
GroupBox* MenuBox(QWidget* parent, const QRect& place, int captionHeight) {
    auto* box = new GroupBox(parent);
    box->setGeometry(place);
    box->setFont(WindowFont(Face::PGothic, captionHeight, true));
    SetColors(box, clLime, clGray);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return box;
}

// The box must already have a layout, as one from MenuBox does, because the list is added through
// box->layout() without a test.
ListBox* MenuList(GroupBox* box, Face face) {
    auto* list = new ListBox(box);
    list->setFont(WindowFont(face, 21, true));
    list->SetItemHeight(21);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, ColorOf(clBlue));
    p.setColor(QPalette::Text, ColorOf(clWhite));
    // The selected item as the platform marks it: white on dark blue.
    p.setColor(QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::HighlightedText, ColorOf(clWhite));
    list->setPalette(p);
    box->layout()->addWidget(list);
    return list;
}

}  // namespace

// A chapter folder "A" gives "A\STORY.EXE". Callers append arguments after a space.
std::string StoryCommand(const files::ChapterIndex& chapters, int chapter) {
    return chapters.ChapterFolder(chapter) + "\\" + "STORY.EXE";
}

// A runner passed in is only borrowed and must outlive the window; otherwise ownRunner_ holds a
// new one and runner_ points to it.
TitleWindow::TitleWindow(ProcessRunner* runner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ownRunner_(runner ? nullptr : new QtProcessRunner),
      runner_(runner ? runner : ownRunner_.get()) {
    resize(536, 348);
    setFont(WindowFont(Face::PGothic, 12));
    SetColors(this, clBlack, clBlack);
    CentreWhenShown(*this);

    lbTitle = new BoldLabel(this);
    lbTitle->setGeometry(0, 0, 536, 97);
    lbTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbTitle->setFont(WindowFont(Face::PGothic, 96, true, true));
    SetFontColor(lbTitle, clAqua);

    gpbox_Menu1 = MenuBox(this, {168, 112, 193, 185}, 15);
    gpbox_Menu1->setTitle(tr("セレクトメニュー"));
    lstBox_Menu1 = MenuList(gpbox_Menu1, Face::Mincho);
    exitPanel = new QWidget(gpbox_Menu1);
    // The fixed height leaves the rest of the box to the chapter list above.
    exitPanel->setFixedHeight(23);
    gpbox_Menu1->layout()->addWidget(exitPanel);
    bbtn_Exit = new QPushButton(tr("終了"), exitPanel);
    bbtn_Exit->setGeometry(8, 0, 169, 25);
    bbtn_Exit->setFont(WindowFont(Face::PGothic, 15, true));
    // Enter clicks the focused button, as in the class library.
    bbtn_Exit->setAutoDefault(true);
    QPalette exitPalette = bbtn_Exit->palette();
    exitPalette.setColor(QPalette::ButtonText, ColorOf(clTeal));
    bbtn_Exit->setPalette(exitPalette);

    gpbox_Menu2 = MenuBox(this, {176, 136, 193, 89}, 16);
    lstBox_Menu2 = MenuList(gpbox_Menu2, Face::PGothic);
    for (const QString& item : {tr("ストーリー[第２部]"), tr("ゲームスタート"), tr("キャンセル")})
        lstBox_Menu2->AddItem(item);
    gpbox_Menu2->hide();

    // Closing through close() takes the same path as the title bar's button, so closeEvent emits
    // Closed for both.
    connect(bbtn_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(lstBox_Menu1, &ListBox::Click, this, [this] { Guarded([this] { lstBox_Menu1Click(); }); });
    connect(lstBox_Menu2, &ListBox::Click, this, [this] { Guarded([this] { lstBox_Menu2Click(); }); });

    // Comes last because it fills the label and the list created above.
    Guarded([this] { FormCreate(); });
}

TitleWindow::~TitleWindow() = default;

// Chapters go into the list in index order, unsorted, because lstBox_Menu2Click derives the
// chapter number from the row.
void TitleWindow::FormCreate() {
    lbTitle->setText(QStringLiteral("Mirok"));
    setWindowTitle(QStringLiteral("Mirok"));
    std::vector<std::string> names;
    lstBox_Menu1->clear();
    Chapters.ReadHenIdx(names);
    for (const std::string& name : names) lstBox_Menu1->AddItem(dialogs::ChapterText(name));
}

// Hiding the chapter list keeps its current row, which lstBox_Menu2Click reads later to know the
// chosen chapter.
void TitleWindow::lstBox_Menu1Click() {
    const QListWidgetItem* chosen = lstBox_Menu1->currentItem();
    if (!chosen) return;
    gpbox_Menu2->setTitle(chosen->text());
    gpbox_Menu2->show();
    gpbox_Menu1->hide();
    lstBox_Menu2->setFocus();
}

void TitleWindow::lstBox_Menu2Click() {
    // Rows count from 0 and chapters from 1: the third row, 2, is chapter 3.
    const int c = lstBox_Menu1->currentRow() + 1;
    const std::string storyCommand = StoryCommand(Chapters, c);
    switch (lstBox_Menu2->currentRow()) {
        case smStory: ExecStory(storyCommand); break;
        case smGameStart: {
            // When the chapter's data can't be read, nothing is written and the submenu stays open
            // for another choice.
            if (!Chapters.ReadHenData(c)) return;
            // Must come before GameReadHenInfo, which makes the game window take up the chapter
            // recorded here. Both callbacks have to be set by then, since calling an empty
            // std::function throws.
            Chapters.WriteHenInfo(c);
            GameReadHenInfo();
            hide();
            const int result = GameShowModal();
            // Only a completed chapter leads on to the story, started with " /e" added; any other
            // result goes straight back to the title window, with the submenu still open.
            if (result == board::kChapterComplete) ExecStory(storyCommand + " /e");
            show();
            break;
        }
        case smCancel:
            gpbox_Menu2->hide();
            gpbox_Menu1->show();
            lstBox_Menu1->setFocus();
            break;
        default: break;
    }
}

void TitleWindow::ExecStory(const std::string& commandLine) {
    hide();
    runner_->Run(commandLine);
    show();
}

// The title is docked to the top edge: it keeps the window's full width.
void TitleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the width follows the window; the height stays at the 97 set in the constructor.
    lbTitle->resize(width(), lbTitle->height());
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // QzProgram connects this to quit through a queued connection, so the event loop ends only
    // after this handler has returned.
    emit Closed();
}
