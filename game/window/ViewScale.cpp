// SPDX-License-Identifier: MIT
// The size the windows are shown at, the player's choice of it and the menu "表示".
#include "game/window/ViewScale.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QtGlobal>
#include <algorithm>

namespace window {
namespace {

// Chooses the scale of a start, hands it to Qt through the environment and lets the player pick
// another for the next start. SetStartScale has to run before the application object exists, as Qt
// reads the variable while starting. RunningScale later reads the same variable back, while the
// menu works on the settings file, so the running and the chosen scale can differ.
constexpr const char* kScaleKey = "view/scale";
constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
// Settings are a few lines; anything larger is not the game's.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;
// The game window at 1: its 420 pixels of client, the menu bar and the
// platform's caption and frame.
constexpr int kGameWindowHeight = 470;

// A settings file the game may read and write: none yet, or a small regular
// file. A folder, a pipe or a huge file in its place stays untouched.
bool Usable(const QString& settingsFile) {
    const QFileInfo file(settingsFile);
    // A link whose target is missing does not exist but is still a link; it falls through to the
    // check below and is refused.
    if (!file.exists() && !file.isSymLink()) return true;
    return file.isFile() && file.size() <= kMaxSettingsBytes;
}

QString Tr(const char* text) { return QCoreApplication::translate("ViewScale", text); }

}  // namespace

std::optional<int> ScaleAsked(int argc, const char* const* argv) {
    std::optional<QByteArray> value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // The last option given wins. A "--scale" at the end of the line gets an empty value,
        // which is no number and so gives 0 rather than nullopt.
        if (argument == "--scale")
            value = i + 1 < argc ? QByteArray(argv[++i]) : QByteArray();
        else if (argument.startsWith("--scale="))
            value = argument.mid(8);
    }
    if (!value) return std::nullopt;
    bool isNumber = false;
    const int scale = value->toInt(&isNumber);
    return isNumber && scale >= kMinScale && scale <= kMaxScale ? scale : 0;
}

std::optional<int> SavedScale(const QString& settingsFile) {
    if (!QFileInfo::exists(settingsFile) || !Usable(settingsFile)) return std::nullopt;
    const QSettings settings(settingsFile, QSettings::IniFormat);
    bool isNumber = false;
    const int scale = settings.value(kScaleKey).toInt(&isNumber);
    // A missing key, a text or a number out of range counts as no choice, so SetStartScale goes on
    // to the fitting scale.
    if (!isNumber || scale < kMinScale || scale > kMaxScale) return std::nullopt;
    return scale;
}

bool SaveScale(const QString& settingsFile, int scale) {
    if (!Usable(settingsFile)) return false;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(kScaleKey, scale);
    // Writes now rather than when settings is destroyed, so that status can report a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Whole division rounds down: 1080 gives 540 / 470 = 1, 2160 gives 1080 / 470 = 2. The clamp lifts
// the 0 of a small screen to 1.
int FittingScale(int screenHeight) { return std::clamp(screenHeight / 2 / kGameWindowHeight, kMinScale, kMaxScale); }

void SetStartScale(std::optional<int> asked, const QString& settingsFile, const std::function<int()>& screenHeight) {
    std::optional<int> scale = asked;
    // Only a command line choice overrides a factor already set, and neither of the two is saved.
    if (!scale && qEnvironmentVariableIsSet(kScaleVariable)) return;
    if (!scale) scale = SavedScale(settingsFile);
    if (!scale) {
        scale = FittingScale(screenHeight());
        // The result is not checked: if saving fails, this start still uses the scale and the next
        // one works it out again.
        SaveScale(settingsFile, *scale);
    }
    qputenv(kScaleVariable, QByteArray::number(*scale));
}

int RunningScale() {
    bool isNumber = false;
    const double factor = qEnvironmentVariable(kScaleVariable).toDouble(&isNumber);
    // Qt accepts fractions, the menu only whole sizes: 1.5 counts as 2, 1.25 as 1. An unset or
    // unreadable factor counts as 1.
    return isNumber && factor > 0 ? std::max(1, qRound(factor)) : 1;
}

QMenu* AddViewMenu(QMainWindow& window, const QString& settingsFile) {
    QMenu* view = window.menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("ViewScale", "表示")));
    auto* sizes = new QActionGroup(view);
    const int running = RunningScale();
    // Started with "--scale 3" while the file holds 2, the menu checks 2 and the note announces 2
    // for the next start.
    const int chosen = SavedScale(settingsFile).value_or(running);
    for (int scale = kMinScale; scale <= kMaxScale; ++scale) {
        QAction* size = view->addAction(Tr(QT_TRANSLATE_NOOP("ViewScale", "%1 倍")).arg(scale));
        size->setCheckable(true);
        size->setChecked(scale == chosen);
        size->setData(scale);
        sizes->addAction(size);
    }
    view->addSeparator();
    QAction* note = view->addAction(QString());
    note->setEnabled(false);
    const auto showNote = [note, running](int scale, bool kept) {
        note->setText(!kept ? Tr(QT_TRANSLATE_NOOP("ViewScale", "この大きさを保存できませんでした"))
                            : Tr(QT_TRANSLATE_NOOP("ViewScale", "次に起動したときから %1 倍になります")).arg(scale));
        // Hidden when the saved choice is what already runs, as nothing will change then.
        note->setVisible(!kept || scale != running);
    };
    showNote(chosen, true);
    // The lambda outlives this call, so it keeps its own copies of the path and of showNote.
    QObject::connect(sizes, &QActionGroup::triggered, view, [settingsFile, showNote](QAction* size) {
        const int scale = size->data().toInt();
        showNote(scale, SaveScale(settingsFile, scale));
    });
    return view;
}

}  // namespace window
