#include "game/app/TitleWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "game/board/Routes.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ShiftJis.h"

using namespace platform;

namespace {

const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kMincho = "ＭＳ 明朝";
// The outer size with the platform's default frame and caption.
constexpr QSize kOuterSize(544, 375);

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

enum SubmenuItem { smStory = 0, smGameStart = 1, smCancel = 2 };

GroupBox* MenuBox(QWidget* parent, const QRect& place, int captionHeight) {
    auto* box = new GroupBox(parent);
    box->setGeometry(place);
    box->setFont(WindowFont(U(kPGothic), captionHeight, true));
    SetColors(box, clLime, clGray);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return box;
}

ListBox* MenuList(GroupBox* box, const char* face) {
    auto* list = new ListBox(box);
    list->setFont(WindowFont(U(face), 21, true));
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

std::string StoryCommand(const files::ChapterIndex& chapters, int chapter) {
    return chapters.ChapterFolder(chapter) + "\\" + "STORY.EXE";
}

TitleWindow::TitleWindow(ProcessRunner* runner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ownRunner_(runner ? nullptr : new QtProcessRunner),
      runner_(runner ? runner : ownRunner_.get()) {
    resize(536, 348);
    setFont(WindowFont(U(kPGothic), 12));
    SetColors(this, clBlack, clBlack);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kOuterSize.width()) / 2, area.y() + (area.height() - kOuterSize.height()) / 2);
    }

    lbTitle = new QLabel(this);
    lbTitle->setGeometry(0, 0, 536, 97);
    lbTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbTitle->setFont(WindowFont(U(kPGothic), 96, true, true));
    SetFontColor(lbTitle, clAqua);

    gpbox_Menu1 = MenuBox(this, {168, 112, 193, 185}, 15);
    gpbox_Menu1->setTitle(U("セレクトメニュー"));
    lstBox_Menu1 = MenuList(gpbox_Menu1, kMincho);
    Panel1 = new QWidget(gpbox_Menu1);
    Panel1->setFixedHeight(23);
    gpbox_Menu1->layout()->addWidget(Panel1);
    bbtn_Exit = new QPushButton(U("終了"), Panel1);
    bbtn_Exit->setGeometry(8, 0, 169, 25);
    bbtn_Exit->setFont(WindowFont(U(kPGothic), 15, true));
    // Enter clicks the focused button, as in the class library.
    bbtn_Exit->setAutoDefault(true);
    QPalette exitPalette = bbtn_Exit->palette();
    exitPalette.setColor(QPalette::ButtonText, ColorOf(clTeal));
    bbtn_Exit->setPalette(exitPalette);

    gpbox_Menu2 = MenuBox(this, {176, 136, 193, 89}, 16);
    lstBox_Menu2 = MenuList(gpbox_Menu2, kPGothic);
    for (const char* item : {"ストーリー[第２部]", "ゲームスタート", "キャンセル"}) lstBox_Menu2->AddItem(U(item));
    gpbox_Menu2->hide();

    connect(bbtn_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(lstBox_Menu1, &ListBox::Click, this, [this] { Guarded([this] { lstBox_Menu1Click(); }); });
    connect(lstBox_Menu2, &ListBox::Click, this, [this] { Guarded([this] { lstBox_Menu2Click(); }); });

    Guarded([this] { FormCreate(); });
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::FormCreate() {
    lbTitle->setText(QStringLiteral("Mirok"));
    setWindowTitle(QStringLiteral("Mirok"));
    std::vector<std::string> names;
    lstBox_Menu1->clear();
    Chapters.ReadHenIdx(names);
    for (const std::string& name : names) lstBox_Menu1->AddItem(FromShiftJis(name));
}

void TitleWindow::lstBox_Menu1Click() {
    const QListWidgetItem* chosen = lstBox_Menu1->currentItem();
    if (!chosen) return;
    gpbox_Menu2->setTitle(chosen->text());
    gpbox_Menu2->show();
    gpbox_Menu1->hide();
    lstBox_Menu2->setFocus();
}

void TitleWindow::lstBox_Menu2Click() {
    const int c = lstBox_Menu1->currentRow() + 1;
    const std::string storyCommand = StoryCommand(Chapters, c);
    switch (lstBox_Menu2->currentRow()) {
        case smStory: ExecStory(storyCommand); break;
        case smGameStart: {
            if (!Chapters.ReadHenData(c)) return;
            Chapters.WriteHenInfo(c);
            GameReadHenInfo();
            hide();
            const int result = GameShowModal();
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
    lbTitle->resize(width(), lbTitle->height());
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}
