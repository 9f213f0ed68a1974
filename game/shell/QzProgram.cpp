#include "QzProgram.h"

#include <QApplication>

#include "ChapterFiles.h"
#include "MesWin_f.h"
#include "PutMap_11_f.h"
#include "SelStageWin_f.h"
#include "SelWin_f.h"
#include "Title_f.h"

QzProgram::QzProgram(const std::string& sheetFolder, platform::ProcessRunner* runner)
    : title_(std::make_unique<TfrmTitle>(runner)), game_(std::make_unique<TForm1>(nullptr, sheetFolder)) {
    SelWin();
    MesWin();
    SelStageWin();
    title_->GameReadHenInfo = [this] { shell::ReadHenInfo(game_->Game().HenInfo); };
    title_->GameShowModal = [this] { return game_->ShowModal(); };
}

QzProgram::~QzProgram() = default;

int QzProgram::Run() {
    // The game and story come and go while the title window is hidden; only
    // the title window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(title_.get(), &TfrmTitle::Closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    title_->show();
    return QApplication::exec();
}
