#include "game/window/GameWindow.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "game/files/ChapterFiles.h"
#include "game/files/StageFiles.h"
#include "game/dialogs/MessageWindow.h"
#include "game/window/StatusPictures.h"
#include "platform/Path.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/ShiftJis.h"
#include "platform/qt/Timer.h"
#include "platform/qt/VirtualKey.h"

namespace {

constexpr int kModalCancel = 2;
const char* const kCaption = "Mirok   Ver 1.02  Sola版";
const char* const kGothic = "ＭＳ Ｐゴシック";

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The board area: shows the painter's screen picture and nothing else.
class BoardScreen : public QWidget {
public:
    BoardScreen(QWidget* parent, const window::BoardPainter& painter) : QWidget(parent), painter_(painter) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // On a scaled screen every board pixel becomes a block of whole device
    // pixels, never a blend of its neighbours.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(0, 0, painter_.Screen().Image());
    }

private:
    const window::BoardPainter& painter_;
};

QLabel* Label(QWidget* parent, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setGeometry(left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* Picture(QWidget* parent, int left, int top, int width, int height, const QPixmap& pixmap = {}) {
    QLabel* picture = Label(parent, left, top, width, height);
    picture->setPixmap(pixmap);
    return picture;
}

QString Format5d(int32_t value) { return QString::asprintf("%5d", value); }

}  // namespace

GameWindow::GameWindow(QWidget* parent, const std::string& sheetFolder)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(*this, std::make_unique<board::SeededRandom>(), std::make_unique<files::DiskStages>()) {
    setFont(platform::WindowFont(U(kGothic), 12));
    CreateControls();
    CreateMenus();
    CreateTimers();
    painter_.OnScreenChanged([this] { imgBoard->update(); });
    FormCreate(sheetFolder.empty() ? platform::ExeFolder() : sheetFolder);
}

GameWindow::~GameWindow() { SetKeyPreview(false); }

void GameWindow::CreateControls() {
    using namespace platform;
    auto* client = new QWidget(this);
    client->setFixedSize(640, 420);
    setCentralWidget(client);

    imgBoard = new BoardScreen(client, painter_);
    imgBoard->setGeometry(0, 0, window::kBoardWidth, window::kBoardHeight);

    // The pictures are drawn for the screen's pixel density.
    const qreal dpr = devicePixelRatioF();
    imgStatus = Picture(client, 420, 0, 220, 420, window::StatusPanelPicture(dpr));

    const QFont number = WindowFont(U(kGothic), 19, true);
    lblMyLife = Label(client, 544, 112, 56, 19);
    lblMyZan = Label(client, 544, 272, 56, 19);
    for (QLabel* label : {lblMyLife, lblMyZan}) {
        label->setFont(number);
        SetColors(label, clWhite, clBlue);
    }

    imgMagic1 = Picture(client, 472, 192, 17, 17, window::MagicOrbPicture(QColor(0, 255, 255), dpr));
    imgMagic2 = Picture(client, 472, 208, 17, 17, window::MagicOrbPicture(QColor(255, 255, 0), dpr));
    imgMagic3 = Picture(client, 472, 224, 17, 17, window::MagicOrbPicture(QColor(255, 0, 255), dpr));
    for (QLabel* orb : {imgMagic1, imgMagic2, imgMagic3}) orb->hide();

    imgGetFlag = Picture(client, 516, 47, 32, 32);

    lbStage = Label(client, 440, 336, 177, 64);
    lbStage->setFont(WindowFont(U(kGothic), 64));
    SetColors(lbStage, clWhite, clBlue);

    imgTitleName = Picture(client, 0, 388, 416, 32, window::NamePlatePicture(dpr));
    lbTitle = Label(client, 152, 396, 115, 16);
    lbTitle->setFont(WindowFont(U(kGothic), 16, true, true));
    SetColors(lbTitle, clWhite, clBlue);
    lbHenName = Label(client, 288, 396, 75, 16);
    lbHenName->setFont(WindowFont(U(kGothic), 16));
    lbHenName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColors(lbHenName, clWhite, clBlue);

    shpWinShadow = new Shape(client, clBlack, clBlack);
    shpWinShadow->setGeometry(456, 120, 145, 177);
    shpWinShadow->hide();

    // Holds the sources of the flag icon; never shown.
    GroupBox1 = new QGroupBox(U("内部作業用"), client);
    GroupBox1->setGeometry(240, 264, 129, 57);
    imgGetFlag_G = Picture(GroupBox1, 17, 17, 32, 32, window::FlagPicture(art::Family::G, dpr));
    imgGetFlag_B = Picture(GroupBox1, 49, 17, 32, 32, window::FlagPicture(art::Family::B, dpr));
    imgGetFlag_M = Picture(GroupBox1, 81, 17, 32, 32, window::FlagPicture(art::Family::M, dpr));
    GroupBox1->hide();

    Button1 = new QPushButton(U("移動ｷｬﾗのﾏｽｸ表示"), client);
    Button1->setGeometry(272, 216, 129, 25);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { platform::Guarded([this] { Button1Click(); }); });
}

void GameWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(U("ファイル"));
    Exit1 = file->addAction(U("終了"));
    connect(Exit1, &QAction::triggered, this, [this] { platform::Guarded([this] { Exit1Click(); }); });
    QMenu* system = menuBar()->addMenu(U("システム"));
    mnuPutVersion = system->addAction(U("バージョン"));
    connect(mnuPutVersion, &QAction::triggered, this,
            [this] { platform::Guarded([this] { mnuPutVersionClick(); }); });

    PopupMenu1 = new QMenu(this);
    ppMnu_MapDataWrite = PopupMenu1->addAction(U("データ書き込み"));
    ppMnu_MapDataRead = PopupMenu1->addAction(U("データ読み込み"));
    connect(ppMnu_MapDataWrite, &QAction::triggered, this,
            [this] { platform::Guarded([this] { ppMnu_MapDataWriteClick(); }); });
    connect(ppMnu_MapDataRead, &QAction::triggered, this,
            [this] { platform::Guarded([this] { ppMnu_MapDataReadClick(); }); });
}

void GameWindow::CreateTimers() {
    Timer1 = new platform::Timer(this);
    Timer2 = new platform::Timer(this);
    Timer3 = new platform::Timer(this);
    Timer1->SetInterval(50);
    int n = 1;
    for (platform::Timer* timer : {Timer1, Timer2, Timer3}) {
        connect(timer, &platform::Timer::Tick, this,
                [this, n] { platform::Guarded([this, n] { session_.MoveEnemy(n); }); });
        ++n;
    }
}

void GameWindow::FormCreate(const std::string& sheetFolder) {
    // Centred by the outer frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
    lbTitle->setText(U("－Mirok－"));
    setWindowTitle(U(kCaption));
    try {
        painter_.LoadSheets(sheetFolder);
    } catch (const std::exception& e) {
        // Nothing is drawn without the sheets; a game start says why.
        sheetError_ = e.what();
        platform::ReportError(sheetError_);
        return;
    }
    platform::Guarded([this] {
        files::ReadHenInfo(Game().HenInfo);
        session_.Reset();
    });
}

// ---- modal showing ----

int GameWindow::ShowModal() {
    modalResult_ = 0;
    if (!painter_.Ready()) {
        QMessageBox box(QMessageBox::Critical, platform::ErrorTitle(),
                        U("スプライトシートを読み込めなかったため、ゲームを開始できません。\n") +
                            QString::fromStdString(sheetError_),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
        return kModalCancel;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // Activation by the title window starts a game; coming back from the
    // game's own modal windows does not.
    platform::Guarded([this] { FormActivate(); });
    if (modalResult_ == 0) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec();
        modalLoop_ = nullptr;
    }
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void GameWindow::SetModalResult(int result) {
    modalResult_ = result;
    if (result != 0 && modalLoop_) modalLoop_->quit();
}

void GameWindow::Close() { close(); }

void GameWindow::closeEvent(QCloseEvent* event) {
    if (modalLoop_) SetModalResult(kModalCancel);
    QMainWindow::closeEvent(event);
}

// ---- drawing ----

void GameWindow::PutChip(int x, int y, uint8_t code, uint8_t mode) {
    if (painter_.Ready()) painter_.PutChip(x, y, code, mode);
}

void GameWindow::PutMap() {
    if (painter_.Ready()) painter_.PutMap(Game());
}

void GameWindow::PutMyChara(int x, int y, uint8_t show) {
    if (painter_.Ready()) painter_.PutMyChara(Game(), x, y, show);
}

void GameWindow::Button1Click() {
    if (painter_.Ready()) painter_.ShowMask();
}

// ---- status panel ----

void GameWindow::PutStatus(uint8_t life, uint8_t magic, uint8_t rest) {
    const board::Board& game = Game();
    if (life == 1) lblMyLife->setText(Format5d(game.MyLife));
    if (magic == 1) {
        imgMagic1->setVisible(game.MyMagic == board::mgMakeBlock);
        imgMagic2->setVisible(game.MyMagic == board::mgEraseBlock);
        imgMagic3->setVisible(game.MyMagic == board::mgSwap);
    }
    if (rest == 1) lblMyZan->setText(Format5d(game.MyZan));
}

void GameWindow::ShowFlag(board::Flag flag) {
    switch (flag) {
        case board::Flag::G: imgGetFlag->setPixmap(imgGetFlag_G->pixmap()); break;
        case board::Flag::B: imgGetFlag->setPixmap(imgGetFlag_B->pixmap()); break;
        case board::Flag::M: imgGetFlag->setPixmap(imgGetFlag_M->pixmap()); break;
        case board::Flag::None: imgGetFlag->clear(); break;
    }
}

namespace {

// Like an auto-sized label, a label grows to the right to show its whole text.
void ShowWhole(QLabel* label, const QString& text, int designWidth) {
    label->setText(text);
    label->resize(std::max(designWidth, label->sizeHint().width()), label->height());
}

}  // namespace

void GameWindow::SetStageLabel(const std::string& text) { ShowWhole(lbStage, QString::fromStdString(text), 177); }

void GameWindow::SetHenName(const std::string& name) { ShowWhole(lbHenName, platform::FromShiftJis(name), 75); }

int GameWindow::PutMes(const std::string& text) {
    dialogs::MessageWindow& window = dialogs::MesWin();
    window.lbMes->setText(QString::fromStdString(text));
    return window.ShowModal();
}

// ---- timers ----

platform::Timer* GameWindow::TimerOf(int n) const {
    switch (n) {
        case 1: return Timer1;
        case 2: return Timer2;
        case 3: return Timer3;
        default: return nullptr;
    }
}

void GameWindow::SetTimer(int n, int intervalMs, bool enabled) {
    platform::Timer* timer = TimerOf(n);
    if (!timer) return;
    timer->SetInterval(intervalMs);
    timer->SetEnabled(enabled);
}

void GameWindow::EnableTimer(int n, bool enabled) {
    if (platform::Timer* timer = TimerOf(n)) timer->SetEnabled(enabled);
}

// ---- keys ----

void GameWindow::SetKeyPreview(bool on) {
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// With key preview on, the window's handlers take the keys meant for any of
// its controls first.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched))) {
        HandleKey(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) { HandleKey(*event); }

// A key gives its key-down call first, then, when it types a character, the
// key-press call.
void GameWindow::HandleKey(QKeyEvent& event) {
    const int key = platform::VirtualKey(event);
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    platform::Guarded([&] { FormKeyDown(key, shift); });
    const int ch = platform::KeyChar(event);
    if (ch != 0) platform::Guarded([&] { FormKeyPress(ch); });
}

void GameWindow::FormKeyDown(int key, bool shift) { session_.KeyDown(key, shift); }

void GameWindow::FormKeyPress(int ch) {
    switch (session_.KeyPress(ch)) {
        case play::KeyDialog::StageSelect: StageSelWin(); break;
        case play::KeyDialog::Menu: MenuWindow(1); break;
        case play::KeyDialog::None: break;
    }
}

// ---- activation and menus ----

void GameWindow::FormActivate() { session_.NewGame(); }

void GameWindow::Exit1Click() { Close(); }

void GameWindow::mnuPutVersionClick() {
    QMessageBox box(QMessageBox::Information, U("バージョン"), U(kCaption), QMessageBox::Ok, this);
    box.exec();
}

void GameWindow::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void GameWindow::ppMnu_MapDataWriteClick() { session_.WriteStageFile(); }

void GameWindow::ppMnu_MapDataReadClick() { session_.ReadStageFile(); }
